import QtQuick
import Kit
import "../dialogs"

Item {
    anchors.fill: parent
    z: 100

    TitleCard {
        objectName: "LoadingScreen"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.belowLogo
            spacing: Theme.gap

            Plate {
                width: Math.max(560, words.width + 96)
                height: words.height + 56 + depth
                radius: 44
                visible: status.text !== ""

                Column {
                    id: words

                    anchors.centerIn: parent

                    ReadingText {
                        id: status

                        objectName: "LoadingText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, 860)
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Label {
                        objectName: "LoadingErrorText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, 860)
                        height: text ? implicitHeight : 0
                        size: Theme.smallText
                        color: Theme.close.dark
                        maximumLineCount: 3
                    }
                }
            }

            HoppingFigments {
                objectName: "LoadingWheel"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
            }

            Button {
                objectName: "Retry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                tone: Theme.gold
                icon: "retry"
                text: "Retry"
                size: 52
            }

            Button {
                objectName: "Download"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                tone: Theme.gold
                icon: "download"
                text: "Update"
                size: 52
            }
        }

        Caption {
            objectName: "Version"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            size: Theme.smallText
        }
    }

    AlertWindow {
        objectName: "BootAlert"
        visible: false
    }
}
