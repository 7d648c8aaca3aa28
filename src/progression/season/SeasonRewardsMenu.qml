import QtQuick
import QtQuick.Layouts
import Kit

// Every tier of the season in one row that scrolls, five steps a screen, with the next tier for sale.
Dialog {
    title: "ALL TIERS"
    icon: "amulet"
    tone: Theme.violet
    panelWidth: 1800
    panelHeight: 960
    padding: 32
    spacing: 16

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 100

        Picture {
            objectName: "SeasonIcon"
            width: 96
            height: 96
        }
        Label {
            objectName: "SeasonNumber"
            x: 112
            size: 30
            color: Theme.softInk
        }
        Caption {
            objectName: "SeasonTitle"
            x: 112
            y: 40
            size: 42
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 18

            Caption {
                objectName: "TierLabel"
                anchors.verticalCenter: parent.verticalCenter
                size: 36
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Picture {
                    source: "amulet"
                    size: 48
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
        Layout.fillHeight: true

        ScrollView {
            objectName: "TierScroll"
            anchors.fill: parent
            anchors.leftMargin: 100
            anchors.rightMargin: 100
            anchors.bottomMargin: 110
            horizontal: true

            Row {
                objectName: "ContentView"
                spacing: 0
                height: 440
            }
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 18

            ConfirmButton {
                objectName: "ClaimRewardsButton"
                width: 250
                icon: "gift"
                iconSize: 48
                text: "CLAIM ALL"
                size: 30
                visible: false
            }
            Button {
                objectName: "BuyTierButton"
                width: 290
                tone: Theme.gold
                icon: "vuviro"
                iconSize: 48
                text: "BUY TIER · 30"
                size: 30
                visible: false
            }
        }
        IconButton {
            objectName: "PrevPageButton"
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow-left"
        }
        IconButton {
            objectName: "NextPageButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow-right"
        }
    }
}
