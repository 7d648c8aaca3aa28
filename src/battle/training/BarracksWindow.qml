import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/boost"
import "../../hud/help"
import "../../hud/info"
import "../../hud/overlay"
import "../../hud/thumbnails"

// The Hatch: figments to hatch and the queue that hatches them, the army, and what each figment can become.
Dialog {
    title: "HATCH"
    icon: "egg"
    panelWidth: 1800
    panelHeight: 1000
    padding: 36

    component Stock: Bar {
        property alias icon: picture.source

        width: 360
        height: 50

        Picture {
            id: picture
            x: -34
            anchors.verticalCenter: parent.verticalCenter
            size: 62
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        Tab {
            objectName: "GrowButton"
            implicitWidth: 250
            icon: "egg"
            text: "Grow"
        }
        Tab {
            objectName: "ArmyButton"
            implicitWidth: 250
            icon: "figment"
            text: "Army"
        }
        Tab {
            objectName: "FigmentsButton"
            implicitWidth: 290
            icon: "flask"
            text: "Figments"
        }
        Item {
            Layout.fillWidth: true
        }
        Row {
            objectName: "ResourceContainer"
            spacing: 56

            Stock {
                objectName: "GoldInfo"
                icon: "zodev"
                tone: Theme.gold
            }
            Stock {
                objectName: "ElixirInfo"
                icon: "ridiravurev"
                tone: Theme.violet
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            objectName: "TroopContainer"
            anchors.fill: parent
            spacing: 20

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 236
                radius: 30
                color: Theme.side.middle
                border.color: Theme.ink
                border.width: Theme.outline

                Column {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 210
                    spacing: 4

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: "figment"
                        size: 84
                    }
                    Caption {
                        objectName: "TrainTroopsInfo"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, 200)
                        size: 40
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "hatching"
                        size: 26
                        color: "white"
                    }
                }
                Label {
                    anchors.centerIn: queue
                    visible: queueRow.children.length === 0
                    width: queue.width - 40
                    text: "Tap a figment below to hatch it. Answer questions to make it grow!"
                    size: 32
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                }
                ScrollView {
                    id: queue
                    objectName: "TrainingQueuePanel"
                    x: 250
                    y: 14
                    width: parent.width - x - 290
                    height: parent.height - 20
                    horizontal: true

                    Row {
                        id: queueRow
                        objectName: "TrainingTroopsContainer"
                        height: queue.innerHeight
                        spacing: 14
                    }
                }
                Button {
                    objectName: "ClockButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 240
                    implicitHeight: 150
                    tone: Theme.gold
                    stacked: true
                    icon: "book"
                    iconSize: 76
                    size: 36
                    text: "READ!"
                    visible: false

                    GuideArrow {
                        objectName: "ClockButtonArrow"
                    }
                }
            }
            ScrollView {
                id: shelf
                objectName: "TrainingShelf"
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontal: true

                Row {
                    objectName: "TrainList"
                    x: Math.max(16, (shelf.width - width) / 2)
                    // Room above the cards for the arrow that points at one, which the shelf would cut.
                    y: 112
                    height: shelf.innerHeight - y
                    spacing: 36
                }
            }
        }

        Rectangle {
            objectName: "UnderConstruction"
            anchors.fill: parent
            visible: false
            radius: 30
            color: "#b32a2046"

            Caption {
                anchors.centerIn: parent
                text: "The Hatch is being built!"
                size: 56
            }
        }

        RowLayout {
            objectName: "ArmyContainer"
            anchors.fill: parent
            spacing: 28
            visible: false

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 12

                Row {
                    spacing: 12

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "figment"
                        size: 70
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Your army"
                        size: 40
                    }
                    Badge {
                        objectName: "TroopInfo"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 34
                    }
                }
                Label {
                    objectName: "EmptyArmy"
                    Layout.fillWidth: true
                    visible: false
                    text: "No figments yet. Hatch some in the Grow tab!"
                    size: 34
                    color: Theme.softInk
                }
                ScrollView {
                    id: armyView
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Flow {
                        objectName: "ArmyList"
                        width: armyView.innerWidth
                        spacing: 18
                        topPadding: 10
                        leftPadding: 10
                    }
                }
            }
            FigmentsInfoPanel {
                objectName: "ArmySummary"
                Layout.preferredWidth: 820
                Layout.fillHeight: true
            }
        }

        FigmentsView {
            objectName: "FigmentsContainer"
            anchors.fill: parent
            visible: false
        }
    }
}
