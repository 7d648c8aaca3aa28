import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/overlay"
import "../../hud/thumbnails"

Dialog {
    title: "SHOP"
    icon: "shop"
    panelWidth: 1760
    panelHeight: 964
    padding: 36

    component ShopTab: Tab {
        property alias arrowSide: arrow.side
        property alias arrowSize: arrow.size

        width: 286

        GuideArrow {
            id: arrow
            objectName: "Arrow"
            side: Qt.BottomEdge
        }
    }
    component Tabs: Row {
        x: 226
        z: 1
        spacing: 14
    }
    component NewBadge: Badge {
        anchors {
            right: parent.right
            top: parent.top
            margins: -18
        }
        text: "NEW"
        size: 26
        visible: false
    }
    component Stock: Bar {
        property alias icon: picture.source

        anchors.right: parent.right
        width: 440
        height: 46

        Picture {
            id: picture
            x: -34
            anchors.verticalCenter: parent.verticalCenter
            size: 58
        }
    }
    component Shelf: ScrollView {
        id: shelf
        horizontal: true

        Row {
            x: Math.max(0, (shelf.width - width) / 2)
            height: shelf.innerHeight
            spacing: 18
        }
    }
    component ShelfSign: Plate {
        id: sign
        property string text
        property string icon

        width: 76
        color: tone.middle
        depth: 8

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            source: sign.icon
            size: 56
        }
        Caption {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 30
            rotation: -90
            text: sign.text
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Button {
            objectName: "Back"
            width: 200
            height: Theme.touch
            icon: "back"
            iconSize: 52
            text: "Back"
            size: 32
            visible: false
        }

        Row {
            objectName: "MainPage"
            anchors.fill: parent
            spacing: 36

            ShopDoor {
                objectName: "ShopBuildings"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                tone: Theme.confirm
                icon: "builder"
                text: "Buildings"
                about: "Make your haven grow!"

                AssetThumbnail {
                    objectName: "MiddleShowpiece"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    width: 460
                    height: 480
                }
                AssetThumbnail {
                    objectName: "LeftShowpiece"
                    x: 10
                    y: 280
                    width: 270
                    height: 300
                }
                AssetThumbnail {
                    objectName: "RightShowpiece"
                    x: parent.width - 280
                    y: 300
                    width: 270
                    height: 280
                }
                Item {
                    anchors {
                        fill: parent
                        topMargin: parent.height
                    }

                    GuideArrow {
                        objectName: "Arrow"
                    }
                }
            }
            ShopDoor {
                objectName: "ShopRewards"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                tone: Theme.violet
                sky: Theme.side.middle
                ground: Theme.violet
                icon: "vuviro"
                text: "Rewards"
                about: "Heroes, pets and treasures!"

                Picture {
                    id: rays
                    anchors.centerIn: parent
                    source: "rays"
                    size: 560
                    NumberAnimation on rotation  {
                        from: 0
                        to: 360
                        duration: 30000
                        loops: Animation.Infinite
                        running: rays.visible
                    }
                }
                SkeletonView {
                    anchors.centerIn: parent
                    art: "rewards/chest"
                    skin: "4"
                    animation: "idle"
                    size: 440
                }
                Picture {
                    x: 24
                    y: 340
                    source: "scenery/figment-orange"
                    size: 220
                }
                Picture {
                    x: parent.width - 230
                    y: 370
                    source: "gift"
                    size: 190
                    rotation: 8
                }
                NewBadge {
                    objectName: "New"
                }
            }
        }

        Item {
            objectName: "BuildingsPage"
            anchors.fill: parent
            visible: false

            Tabs {
                // From below, an arrow would cover the title of a card. These two lean in from above their upper
                // left corners, clear of the window's title; the last has room beside it before the stock.
                ShopTab {
                    objectName: "ResourcesTab"
                    icon: "zodev"
                    text: "Resources"
                    arrowSide: Qt.TopEdge | Qt.LeftEdge
                    arrowSize: 88
                }
                ShopTab {
                    objectName: "ArmyTab"
                    icon: "figment"
                    text: "Army"
                    arrowSide: Qt.TopEdge | Qt.LeftEdge
                    arrowSize: 88
                }
                ShopTab {
                    objectName: "DefensesTab"
                    icon: "tower"
                    text: "Defenses"
                    arrowSide: Qt.RightEdge
                    arrowSize: 72
                }
            }
            Stock {
                objectName: "ShopZodev"
                y: -4
                icon: "zodev"
            }
            Stock {
                objectName: "ShopRidiravurev"
                y: 52
                icon: "ridiravurev"
                tone: Theme.violet
            }
            Shelf {
                objectName: "BuildingsList"
                anchors {
                    fill: parent
                    topMargin: 120
                    bottomMargin: -16
                }
            }
        }

        Item {
            id: treasures
            objectName: "TreasuresPage"
            // "offers", "pets", "waiting" or "nothing".
            property string showing
            readonly property bool twoShelves: showing === "offers"

            anchors.fill: parent
            visible: false

            Tabs {
                ShopTab {
                    objectName: "HeroesTab"
                    icon: "hero"
                    text: "Heroes"

                    NewBadge {
                        objectName: "New"
                    }
                }
                ShopTab {
                    objectName: "RewardsTab"
                    icon: "gift"
                    text: "Rewards"
                }
                ShopTab {
                    objectName: "PetsTab"
                    icon: "paw"
                    text: "Pets"
                }
            }
            Counter {
                objectName: "ShopVUviro"
                anchors.right: parent.right
                width: 300
                icon: "vuviro"
                size: 42
            }
            Item {
                id: shelves
                anchors {
                    fill: parent
                    topMargin: 120
                    bottomMargin: -16
                }

                ShelfSign {
                    height: upper.innerHeight
                    visible: treasures.twoShelves
                    tone: Theme.gold
                    icon: "crown"
                    text: "Bonus"
                }
                ShelfSign {
                    y: lower.y
                    height: lower.innerHeight
                    visible: treasures.twoShelves
                    tone: Theme.navigate
                    icon: "star"
                    text: "Standard"
                }
                Shelf {
                    id: upper
                    objectName: "UpperShelf"
                    x: treasures.twoShelves ? 92 : 0
                    width: parent.width - x
                    height: treasures.twoShelves ? parent.height / 2 - 6 : parent.height
                }
                Shelf {
                    id: lower
                    objectName: "LowerShelf"
                    x: upper.x
                    y: parent.height - height
                    width: upper.width
                    height: parent.height / 2 - 6
                    visible: treasures.twoShelves
                }
                Column {
                    anchors.centerIn: parent
                    visible: treasures.showing === "waiting" || treasures.showing === "nothing"
                    spacing: Theme.gap

                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 160
                        visible: treasures.showing === "waiting"
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: "scenery/figment-violet"
                        size: 260
                        visible: treasures.showing === "nothing"
                    }
                    ReadingText {
                        text: treasures.showing === "waiting" ? "Filling the shelves..." : "The shelves are empty right now. Come back soon!"
                    }
                }
                Rectangle {
                    objectName: "Paying"
                    anchors.fill: parent
                    visible: false
                    color: "#b3fffaf0"

                    Blocker {
                    }
                    Spinner {
                        anchors.centerIn: parent
                        size: 160
                    }
                }
            }
        }
    }
}
