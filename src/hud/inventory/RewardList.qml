import QtQuick
import Kit
import "../rewards"
import "../overlay"

Item {
    implicitWidth: 1500
    implicitHeight: 640

    Rectangle {
        anchors.fill: parent
        anchors.rightMargin: loaded.visible ? side.width + Theme.gap : 0
        radius: Theme.radius
        color: Theme.paper.middle
    }
    Item {
        id: loaded

        objectName: "LoadedList"
        anchors.fill: parent
        visible: false

        ScrollView {
            id: view

            objectName: "Rewards"
            anchors.fill: parent
            anchors.margins: 16
            anchors.rightMargin: side.width + Theme.gap + 12

            Grid {
                width: view.innerWidth
                columns: 2
                spacing: 16
            }
        }
        Badge {
            objectName: "Fraction"
            x: 16
            y: -48
            visible: false
        }
        Item {
            id: side

            anchors.right: parent.right
            width: 500
            height: parent.height

            RewardItem {
                objectName: "RewardItem"
                width: parent.width
                height: parent.height - 124
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: 12

                ConfirmButton {
                    objectName: "Equip"
                    text: "Equip"

                    // From the side: above, it would hide the name of the reward.
                    GuideArrow {
                        objectName: "EquipArrow"
                        side: Qt.LeftEdge
                    }
                }
                Button {
                    objectName: "EquipToAll"
                    text: "To all"
                    icon: "paint"
                }
                ConfirmButton {
                    objectName: "Use"
                    text: "Use"
                    icon: "sparkle"
                }
                Button {
                    objectName: "Discard"
                    text: "Discard"
                    icon: "close"
                    tone: Theme.close
                    iconSize: 44
                    size: 34
                }
            }
        }
    }
    Column {
        objectName: "EmptyList"
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: false

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "chest-open"
            size: 260
        }
        ReadingText {
            objectName: "Message"
            width: 1000
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Spinner {
        objectName: "LoadingList"
        anchors.centerIn: parent
        size: 140
    }
}
