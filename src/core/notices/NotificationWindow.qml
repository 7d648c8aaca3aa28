import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "News"
    icon: "mail"
    panelWidth: 1280

    RowLayout {
        spacing: 40

        Rectangle {
            implicitWidth: 400
            implicitHeight: 400
            radius: 40
            color: Theme.navigate.light
            border.color: Theme.ink
            border.width: Theme.outline

            Picture {
                anchors.centerIn: parent
                source: "rays"
                size: 380
            }

            Picture {
                objectName: "Picture"
                anchors.centerIn: parent
                size: 300
            }
        }

        ReadingText {
            objectName: "Description"
            Layout.fillWidth: true
            maximumLineCount: 10
            elide: Text.ElideRight
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 108

        IconButton {
            objectName: "Prev"
            visible: false
            icon: "arrow-left"
        }

        Button {
            objectName: "Button"
            anchors.horizontalCenter: parent.horizontalCenter
            tone: Theme.gold
            icon: "sparkle"
        }

        IconButton {
            objectName: "Next"
            anchors.right: parent.right
            visible: false
            icon: "arrow-right"
        }
    }
}
