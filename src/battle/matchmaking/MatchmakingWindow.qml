import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/widgets"
import "../../hud/boost"
import "../../hud/overlay"

Dialog {
    title: "Challenge"
    icon: "challenge"
    tone: Theme.close
    panelWidth: 1560
    padding: 40

    component Fact: Plate {
        property alias icon: picture.source
        property alias heading: heading.text
        default property alias value: slot.data

        implicitWidth: 330
        implicitHeight: 150
        color: Theme.paper.light
        edge: Theme.paper.dark

        Label {
            id: heading

            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            size: 28
            color: Theme.softInk
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            spacing: 10

            Picture {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                size: 64
                visible: source !== ""
            }
            Item {
                id: slot

                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
    }

    RowLayout {
        objectName: "PageButtonsContainer"
        spacing: 16

        MenuTab {
            objectName: "MultiButton"
            Layout.fillWidth: true
            text: "Challenge a Haven"
            icon: "sword"
        }
        MenuTab {
            objectName: "SingleButton"
            Layout.fillWidth: true
            text: "Story Map"
            icon: "book"
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 650

        ColumnLayout {
            objectName: "MultiPage"
            anchors.fill: parent
            spacing: 28

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 24

                Fact {
                    heading: "Challenges"
                    icon: "challenge"

                    Caption {
                        objectName: "AttackSlider"
                        size: 48
                        text: "0/5"
                    }
                }
                Fact {
                    heading: "Next challenge in"

                    TimeValue {
                        objectName: "TimeValueToAttack"
                        size: 48
                    }
                }
                Fact {
                    heading: "Shards"
                    icon: "shard"

                    Caption {
                        objectName: "NumShards"
                        size: 48
                        text: "0"
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "How strong a haven?"
                }
                RowLayout {
                    spacing: 16

                    Tab {
                        objectName: "Diff1"
                        text: "Easy"
                        icon: "flower"
                    }
                    Tab {
                        objectName: "Diff2"
                        text: "Normal"
                        icon: "shield"
                    }
                    Tab {
                        objectName: "Diff3"
                        text: "Hard"
                        icon: "sword"
                    }
                    Tab {
                        objectName: "Diff4"
                        text: "Nightmare"
                        icon: "moon"
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 32

                Button {
                    objectName: "AttackButton"
                    tone: Theme.close
                    icon: "sword"
                    text: "Find a Haven"
                    implicitWidth: 520
                    implicitHeight: 150
                    size: 44

                    PriceTag {
                        objectName: "MatchCost"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        icon: "zodev"
                        size: 30
                    }

                    // From the side: above, it would lie on the difficulties.
                    GuideArrow {
                        objectName: "MatchmakingArrow"
                        side: Qt.LeftEdge
                        visible: false
                    }
                }
            }

            RowLayout {
                objectName: "DestroyOnTutorial"
                Layout.alignment: Qt.AlignHCenter
                spacing: 24

                Button {
                    objectName: "PurchaseAttackButton"
                    tone: Theme.aqua
                    icon: "plus"
                    text: "1 Challenge"

                    PriceTag {
                        objectName: "Price"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.top: parent.bottom
                        anchors.topMargin: -22
                        size: 28
                    }
                }
                Button {
                    objectName: "AttackLogButton"
                    tone: Theme.side
                    icon: "clock"
                    text: "Battle Log"

                    Badge {
                        objectName: "AttackBadge"
                        anchors.right: parent.right
                        anchors.rightMargin: -12
                        y: -18
                        color: Theme.close.middle
                    }
                }
                Button {
                    objectName: "ShardRankingsButton"
                    tone: Theme.gold
                    icon: "trophy"
                    text: "Rankings"
                }
                Button {
                    objectName: "DebugGetRewardButton"
                    tone: Theme.stone
                    icon: "chest"
                    text: "Debug"
                }
            }
        }

        ColumnLayout {
            objectName: "SinglePage"
            anchors.fill: parent
            spacing: 16

            WorldMap {
                objectName: "WorldMap"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 24

                Button {
                    objectName: "ShowcaseButton"
                    tone: Theme.gold
                    icon: "gift"
                    text: "Story Prizes"
                }
                Button {
                    objectName: "IntroVideoButton"
                    tone: Theme.navigate
                    icon: "video"
                    text: "Watch the Story"
                }
            }
        }

        Rectangle {
            objectName: "LoadingOverlay"
            anchors.fill: parent
            radius: Theme.radius
            color: "#b3fffaf0"

            Spinner {
                anchors.centerIn: parent
                size: 120
            }
            MouseArea {
                anchors.fill: parent
            }
        }
    }
}
