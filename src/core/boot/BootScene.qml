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
                width: Math.max(560, (trouble.visible ? trouble.width + 24 : 0) + words.width + 96)
                height: Math.max(trouble.visible ? trouble.height : 0, words.height) + 56 + depth
                radius: 44
                visible: status.text !== ""

                // A child who cannot read the message yet still sees what is wrong: a cloud that is cut off, or an
                // arrow down to a new version.
                Picture {
                    id: trouble

                    x: 48
                    anchors.verticalCenter: parent.verticalCenter
                    visible: retry.visible || download.visible
                    source: download.visible ? "download" : "offline"
                    size: 112
                }

                Column {
                    id: words

                    x: trouble.visible ? trouble.x + trouble.width + 24 : (parent.width - width) / 2
                    anchors.verticalCenter: parent.verticalCenter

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
                id: retry

                objectName: "Retry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                tone: Theme.gold
                icon: "retry"
                text: "Retry"
                size: 52
            }

            Button {
                id: download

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
