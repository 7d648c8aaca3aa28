import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/thumbnails"

// The pets: the ones the player has and the others, and of each its stats, its evolutions and its story.
Dialog {
    title: "PETS"
    icon: "paw"
    tone: Theme.violet
    panelWidth: 1720
    panelHeight: 960
    padding: 36

    component StatRow: Row {
        property alias label: name.text
        property alias valueName: value.objectName

        spacing: 14

        Label {
            id: name

            width: 300
            size: 30
            color: Theme.softInk
        }
        Label {
            id: value

            size: 34
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Button {
            objectName: "BackButton"
            width: 200
            height: Theme.touch
            icon: "back"
            iconSize: 52
            text: "Back"
            size: 32
            visible: false
        }
        Column {
            objectName: "PetSelection"
            anchors.fill: parent
            spacing: 16

            Caption {
                text: "YOUR PETS"
                size: 34
            }
            ScrollView {
                width: parent.width
                height: 370
                horizontal: true

                Row {
                    objectName: "YourPetsContainer"
                    spacing: 20
                    height: 350
                }
            }
            Caption {
                text: "MORE PETS"
                size: 34
            }
            ScrollView {
                width: parent.width
                height: 370
                horizontal: true

                Row {
                    objectName: "OtherPetsContainer"
                    spacing: 20
                    height: 350
                }
            }
        }
        Item {
            objectName: "StatsPage"
            anchors.fill: parent
            anchors.topMargin: 110
            visible: false

            AssetThumbnail {
                objectName: "PetThumb"
                width: 560
                height: 560
            }
            Plate {
                objectName: "PetStats"
                x: 620
                width: parent.width - 620
                height: 520
                color: Theme.paper.light
                depth: 6

                Column {
                    x: 40
                    y: 30
                    spacing: 16

                    StatRow {
                        label: "Level"
                        valueName: "level"
                    }
                    Row {
                        spacing: 14

                        Label {
                            objectName: "nextEvoPretext"
                            width: 300
                            size: 30
                            color: Theme.softInk
                            text: "Next evolution"
                        }
                        Label {
                            objectName: "nextEvolution"
                            size: 34
                        }
                    }
                    StatRow {
                        label: "Health"
                        valueName: "health"
                    }
                    StatRow {
                        label: "Damage per attack"
                        valueName: "damagePerAttack"
                    }
                    StatRow {
                        label: "Battles won"
                        valueName: "won"
                    }
                    StatRow {
                        label: "Battles lost"
                        valueName: "lost"
                    }
                    StatRow {
                        label: "Damage done"
                        valueName: "damage"
                    }
                }
            }
            Row {
                x: 620
                y: 550
                spacing: 20

                Button {
                    objectName: "ShowEvolutions"
                    width: 320
                    icon: "egg"
                    iconSize: 52
                    text: "Evolutions"
                    size: 32
                }
                Button {
                    objectName: "ShowStories"
                    width: 290
                    icon: "book"
                    iconSize: 52
                    text: "Stories"
                    size: 32
                }
                ConfirmButton {
                    objectName: "LevelUp"
                    width: 300
                    icon: "arrow-up"
                    iconSize: 52
                    text: "Level Up"
                    size: 32
                }
            }
        }
        ScrollView {
            objectName: "EvolutionsPage"
            anchors.fill: parent
            anchors.topMargin: 120
            horizontal: true
            visible: false

            Row {
                objectName: "EvolutionsContainer"
                spacing: 24
                height: 440
            }
        }
        ScrollView {
            objectName: "StoriesPage"
            anchors.fill: parent
            anchors.topMargin: 120
            visible: false

            Column {
                objectName: "StoriesContainer"
                spacing: 20
            }
        }
        Plate {
            objectName: "FirstTimePopup"
            anchors.right: parent.right
            width: 720
            height: 96
            tone: Theme.gold
            color: tone.middle
            depth: 6
            visible: false

            Caption {
                anchors.centerIn: parent
                text: "Tap a pet to make it yours. The first is free!"
                size: 30
            }
        }
        // Welcomes a first pet: a last look at it before it is the child's.
        Item {
            objectName: "ConfirmationWindow"
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: Theme.paper.light
                opacity: 0.94
                radius: Theme.radius
            }
            MouseArea {
                anchors.fill: parent
            }
            Plate {
                anchors.centerIn: parent
                width: 1040
                height: 760
                tone: Theme.violet
                color: tone.middle
                depth: 8

                Column {
                    anchors.centerIn: parent
                    spacing: 28

                    AssetThumbnail {
                        objectName: "ConfirmPetThumb"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 420
                        height: 420
                    }
                    Caption {
                        objectName: "ConfirmPetText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 960
                        size: 46
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 40

                        CancelButton {
                            objectName: "ConfirmPetNo"
                            width: 300
                            text: "Not yet"
                        }
                        ConfirmButton {
                            objectName: "ConfirmPetYes"
                            width: 300
                            icon: "paw"
                            text: "Yes!"
                        }
                    }
                }
            }
        }
        Item {
            objectName: "PetsExplaination"
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: Theme.paper.light
                opacity: 0.96
                radius: Theme.radius
            }
            Column {
                anchors.centerIn: parent
                spacing: 30

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "paw"
                    size: 140
                }
                ReadingText {
                    width: 1100
                    horizontalAlignment: Text.AlignHCenter
                    text: "A pet goes into battle beside you. It grows a level at a time, and every few levels it changes its look. Each new look brings a new part of its story!"
                }
                ConfirmButton {
                    objectName: "CloseExplanation"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    icon: "check"
                    text: "Got it!"
                }
            }
        }
    }
}
