import QtQuick
import Kit

// Slides down from the top edge when a letter arrives, and back up after a while.
Item {
    property bool shown: false

    anchors.fill: parent
    z: 90

    Plate {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.shown ? 24 : -height - 20
        width: 1000
        height: 130
        tone: Theme.paper

        Behavior on y  {
            NumberAnimation {
                duration: 350
                easing.type: Easing.OutBack
            }
        }

        Picture {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            source: "mail"
            size: 80
        }
        Label {
            x: 124
            anchors.verticalCenter: parent.verticalCenter
            text: "You have new mail!"
            size: 36
        }
        ConfirmButton {
            objectName: "ReadButton"
            anchors.right: dismiss.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            icon: "mail"
            text: "Read"
        }
        IconButton {
            id: dismiss

            objectName: "DismissButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            icon: "close"
            tone: Theme.close
        }
    }
}
