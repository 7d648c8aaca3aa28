import QtQuick
import Kit
import "../boot"

Shade {
    color: Theme.ink

    Video {
        objectName: "Video"
        anchors.fill: parent
    }

    Column {
        objectName: "Loading"
        anchors.centerIn: parent
        spacing: Theme.gap

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 320
            radius: 48
            color: Theme.navigate.light

            HoppingFigments {
                anchors.centerIn: parent
            }
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "The show is about to start..."
            size: Theme.titleText
        }
    }

    CloseButton {
        objectName: "Skip"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
    }
}
