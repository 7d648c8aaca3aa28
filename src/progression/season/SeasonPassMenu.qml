import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/rewards"

// The season pass: the tiers five to a page, the reward chosen among them, the next tier for VUviro and every reached
// reward claimed at once.
Dialog {
    title: "SEASON PASS"
    icon: "crown"
    tone: Theme.gold
    panelWidth: 1800
    panelHeight: 990
    padding: 32
    spacing: 14

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 110

        Picture {
            objectName: "SeasonIcon"
            width: 104
            height: 104
        }
        Label {
            objectName: "SeasonNumber"
            x: 124
            y: 4
            size: 30
            color: Theme.softInk
        }
        Caption {
            objectName: "SeasonTitle"
            x: 124
            y: 44
            size: 44
        }
        Plate {
            objectName: "SeasonPassActive"
            x: 820
            anchors.verticalCenter: parent.verticalCenter
            width: 280
            height: 84
            tone: Theme.confirm
            color: tone.middle
            depth: 6

            Row {
                anchors.centerIn: parent
                spacing: 8

                Picture {
                    source: "check"
                    size: 48
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "PASS ACTIVE"
                    size: 30
                }
            }
        }
        Column {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Caption {
                objectName: "CurrentTier"
                anchors.right: parent.right
                size: 36
            }
            Row {
                anchors.right: parent.right
                spacing: 8

                Picture {
                    source: "amulet"
                    size: 44
                }
                Caption {
                    objectName: "AmuletText"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 36
                }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 52

        Bar {
            objectName: "FullBar"
            anchors.fill: parent
            anchors.rightMargin: 220
            tone: Theme.violet

            Rectangle {
                objectName: "ProgressBar"
                x: 4
                y: 4
                height: parent.height - 8
                radius: height / 2
                color: Theme.violet.middle
            }
        }
        Caption {
            objectName: "NextTierObject"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "NEXT TIER"
            size: 30
        }
    }
    Item {
        objectName: "SeasonContainer"
        Layout.fillWidth: true
        Layout.fillHeight: true

        IconButton {
            objectName: "PrevButton"
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow-left"
        }
        Row {
            objectName: "SeasonTierContainer"
            x: 108
            spacing: 16
        }
        IconButton {
            objectName: "NextButton"
            x: 108 + 5 * 266 + 4
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow-right"
        }
        Column {
            anchors.right: parent.right
            width: 250
            spacing: 16

            RewardItem {
                objectName: "SeasonTierRewardFocus"
                width: 250
                visible: false
            }
            Button {
                objectName: "AllTiers"
                width: 250
                icon: "amulet"
                iconSize: 48
                text: "ALL TIERS"
                size: 30
            }
            ConfirmButton {
                objectName: "ClaimButton"
                width: 250
                icon: "gift"
                iconSize: 48
                text: "CLAIM ALL"
                size: 30
                visible: false
            }
            Button {
                objectName: "BuyNextTier"
                width: 250
                height: 150
                stacked: true
                tone: Theme.gold
                icon: "arrow-up"
                iconSize: 52
                text: "BUY NEXT TIER"
                size: 28
                visible: false

                PriceTag {
                    objectName: "Price"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -22
                    icon: "vuviro"
                    size: 30
                }
            }
        }
    }
    Item {
        objectName: "PreviewNextSeason"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: false

        Caption {
            anchors.centerIn: parent
            text: "A new season is on its way!"
            size: 44
        }
    }
}
