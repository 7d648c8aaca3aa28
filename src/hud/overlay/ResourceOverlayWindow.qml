import QtQuick
import Kit

Item {
    anchors.fill: parent
    anchors.margins: Theme.margin
    anchors.topMargin: 20
    z: -2

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        Counter {
            objectName: "Builders"
            width: 200
            icon: "builder"
            interactable: false
        }
        Counter {
            objectName: "Challenges"
            width: 240
            icon: "challenge"
            tone: Theme.close
            interactable: false

            Bar {
                id: nextChallenge

                objectName: "NextChallenge"
                x: 72
                y: 78
                width: 152
                height: 24

                Repeater {
                    model: 4

                    Rectangle {
                        x: nextChallenge.width * (index + 1) / 5 - 2
                        width: 4
                        height: nextChallenge.height
                        color: Theme.ink
                    }
                }
            }
            GuideArrow {
                objectName: "ChallengesArrow"
                side: Qt.BottomEdge
            }
        }
    }

    Column {
        anchors.right: parent.right

        Counter {
            objectName: "Zodev"
            icon: "zodev"
            interactable: false
        }
        Counter {
            objectName: "Ridiravurev"
            icon: "ridiravurev"
            tone: Theme.violet
            interactable: false
        }
        Row {
            anchors.right: parent.right
            spacing: 16

            IconButton {
                objectName: "Vevada"
                implicitWidth: 88
                tone: Theme.side
                icon: "aurora"
            }
            Counter {
                objectName: "VUviro"
                width: 280
                icon: "vuviro"

                GuideArrow {
                    objectName: "VUviroArrow"
                    side: Qt.BottomEdge
                }
            }
        }
    }
}
