import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/help"
import "../../hud/thumbnails"

// The Hero Hub: the battle slots and every hero and pet on the left, the chosen one on the right.
Dialog {
    title: "HERO HUB"
    icon: "hero"
    panelWidth: 1800
    panelHeight: 1010
    padding: 36

    component Balance: Rectangle {
        property alias icon: picture.source
        property alias name: caption.objectName

        width: 250
        height: 70
        radius: 35
        color: Theme.side.middle
        border.color: Theme.ink
        border.width: Theme.outline

        Picture {
            id: picture
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            size: 60
        }
        Caption {
            id: caption
            x: 80
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 96)
            size: 40
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                spacing: 14

                Row {
                    objectName: "SelectedHeroes"
                    spacing: 12

                    HeroTile {
                        objectName: "Slot1"
                        width: 130
                        height: 150
                    }
                    HeroTile {
                        objectName: "Slot2"
                        width: 130
                        height: 150
                    }
                    HeroTile {
                        objectName: "Slot3"
                        width: 130
                        height: 150
                    }
                    HeroTile {
                        objectName: "Slot4"
                        width: 130
                        height: 150
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Column {
                    spacing: 12

                    Balance {
                        icon: "xp"
                        name: "CurrentXp"
                    }
                    Balance {
                        icon: "vuviro"
                        name: "CurrentVuviro"
                    }
                }
            }
            ScrollView {
                id: grid
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    objectName: "Content"
                    width: grid.innerWidth
                    spacing: 4
                }
            }
        }

        Item {
            objectName: "HeroStats"
            Layout.preferredWidth: 840
            Layout.fillHeight: true

            Column {
                width: parent.width
                spacing: 10

                Row {
                    spacing: 20

                    Meadow {
                        width: 230
                        height: 200

                        AssetThumbnail {
                            objectName: "HeroThumb"
                            anchors.fill: parent
                            anchors.margins: 12
                        }
                        Badge {
                            objectName: "NewAlert"
                            x: -12
                            y: -12
                            text: "NEW!"
                            size: 28
                            visible: false
                        }
                    }
                    Column {
                        width: 590
                        spacing: 6

                        Label {
                            objectName: "HeroName"
                            width: parent.width
                            size: 46
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                        Label {
                            objectName: "LevelText"
                            size: 34
                            color: Theme.softInk
                        }
                        Row {
                            spacing: 12

                            IconButton {
                                objectName: "HeroTypeIcon"
                                implicitWidth: 88
                                tone: Theme.paper
                            }
                            IconButton {
                                objectName: "SpellTypeIcon"
                                implicitWidth: 88
                                tone: Theme.violet
                            }
                            IconButton {
                                objectName: "UnlockTip"
                                implicitWidth: 88
                                tone: Theme.stone
                                icon: "lock"
                            }
                        }
                    }
                }
                Flow {
                    objectName: "HeroFacts"
                    width: parent.width
                    spacing: 10
                }
                Column {
                    objectName: "HeroBars"
                    width: parent.width
                    spacing: 6
                }
            }
            Row {
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 16

                Button {
                    objectName: "EquipButton"
                    implicitWidth: 230
                    tone: Theme.confirm
                    icon: "shield"
                    text: "EQUIP"
                    size: 34
                }
                Button {
                    objectName: "UnEquipButton"
                    implicitWidth: 230
                    tone: Theme.close
                    icon: "close"
                    text: "UNEQUIP"
                    size: 30
                    visible: false
                }
                Row {
                    objectName: "LvlUpButtons"
                    spacing: 16

                    Button {
                        objectName: "UpgradeWithXPBtn"
                        implicitWidth: 240
                        tone: Theme.gold
                        icon: "xp"

                        Caption {
                            objectName: "LvlUpXp"
                            anchors.right: parent.right
                            anchors.rightMargin: 24
                            anchors.verticalCenter: parent.verticalCenter
                            size: 38
                        }
                    }
                    Button {
                        objectName: "UpgradeWithRArozBtn"
                        implicitWidth: 240
                        tone: Theme.aqua
                        icon: "vuviro"

                        Caption {
                            objectName: "LvlUpRAroz"
                            anchors.right: parent.right
                            anchors.rightMargin: 24
                            anchors.verticalCenter: parent.verticalCenter
                            size: 38
                        }
                    }
                }
                Button {
                    objectName: "CompleteHeroButton"
                    implicitWidth: 490
                    tone: Theme.aqua
                    text: "COMPLETE"
                    size: 34
                    visible: false

                    PriceTag {
                        objectName: "CompletePrice"
                        anchors.right: parent.right
                        anchors.rightMargin: 22
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -4
                        icon: "vuviro"
                        size: 36
                    }
                }
            }
            Item {
                objectName: "LvlTransform"
                anchors.centerIn: parent
                width: 10
                height: 10
            }
            Rectangle {
                objectName: "StatsCover"
                anchors.fill: parent
                radius: 30
                color: Theme.paper.middle
            }
            Plate {
                objectName: "ConfirmSlotPopup"
                anchors.centerIn: parent
                width: 740
                height: 420
                tone: Theme.gold
                visible: false

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 24
                    text: "Choose a battle slot"
                    size: 40
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 90
                    spacing: 14

                    HeroTile {
                        objectName: "ChooseSlot1"
                        width: 160
                        height: 176
                    }
                    HeroTile {
                        objectName: "ChooseSlot2"
                        width: 160
                        height: 176
                    }
                    HeroTile {
                        objectName: "ChooseSlot3"
                        width: 160
                        height: 176
                    }
                    HeroTile {
                        objectName: "ChooseSlot4"
                        width: 160
                        height: 176
                    }
                }
                CancelButton {
                    objectName: "CloseConfirm"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    text: "Not now"
                }
            }
        }
    }
}
