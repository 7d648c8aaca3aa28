import QtQuick
import Kit

Item {
    anchors.fill: parent

    Curtain {
    }
    SkeletonView {
        objectName: "TitleText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -340
        width: 820
        height: 220
        art: "rewards/title"
        visible: false
    }
    Item {
        objectName: "Chests"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 60
        visible: false

        ChestButton {
            objectName: "StandardChest"
            x: -width / 2 - (selected ? 0 : 360)
            y: -height / 2
            skin: "1"

            Behavior on x  {
                enabled: bonus.visible

                NumberAnimation {
                    duration: 350
                    easing.type: Easing.OutCubic
                }
            }
        }
        ChestButton {
            id: bonus

            objectName: "BonusChest"
            x: -width / 2 + (selected ? 0 : 360)
            y: -height / 2
            skin: "2"

            Behavior on x  {
                NumberAnimation {
                    duration: 350
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
    Spinner {
        objectName: "Waiting"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -340
        size: 140
        visible: false
    }
    Item {
        id: screen

        objectName: "RewardScreen"
        anchors.centerIn: parent
        visible: false

        Sunburst {
            anchors.verticalCenterOffset: -30
            size: 1040
        }
        Confetti {
        }
        RewardItem {
            id: tile

            objectName: "RewardItem"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -30
            width: 480
            height: 570

            NumberAnimation on scale  {
                from: 0.2
                to: 1
                duration: 480
                easing.type: Easing.OutBack
                running: screen.visible
            }

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -30
                text: tile.text
                size: 36
                color: Theme.paper.light
            }
        }
        Ribbon {
            objectName: "RewardText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -490
            text: "You got it!"
            icon: "star"
        }
        Plate {
            x: 300
            y: -120
            width: 300
            height: 190
            rotation: 6
            opacity: bonusTag.visible ? 1 : 0
            tone: Theme.aqua

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                text: "Bonus"
            }
            PriceTag {
                id: bonusTag

                objectName: "Bonus"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 68
                size: 64
                visible: false
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 280
            spacing: 20

            ReadingText {
                objectName: "DescriptionText"
                width: 1400
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                style: Text.Outline
                styleColor: Theme.ink
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                ConfirmButton {
                    objectName: "Equip"
                    text: "Wear it"
                    icon: "costume"
                    visible: false
                }
                Button {
                    objectName: "Action"
                    icon: "calendar"
                    visible: false
                }
            }
        }
    }
    CloseButton {
        objectName: "Close"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 760
        anchors.verticalCenterOffset: -430
        visible: false
    }
}
