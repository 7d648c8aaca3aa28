import QtQuick
import QtQuick.Layouts
import Kit
import "../summary"

Dialog {
    component Gauge: RowLayout {
        property alias icon: picture.source
        property alias tone: bar.tone
        // A row that gains nothing may put something else at its end.
        property bool gains: true

        spacing: 16

        Picture {
            id: picture

            size: 68
        }
        Bar {
            id: bar

            objectName: "Progress"
            Layout.fillWidth: true
        }
        Label {
            objectName: "AddValueLabel"
            visible: gains
            Layout.preferredWidth: 160
        }
    }

    title: "Time Moves On"
    icon: "hourglass"
    panelWidth: 1560

    RowLayout {
        spacing: 36

        Plate {
            implicitWidth: 780
            implicitHeight: 400
            tone: Theme.side
            color: tone.middle

            GameClock {
                objectName: "Clock"
                x: 40
                y: 32
            }
            Label {
                objectName: "Time"
                x: 20
                y: 290
                width: 280
                size: Theme.titleText
                color: "white"
                horizontalAlignment: Text.AlignHCenter
            }
            Item {
                objectName: "StreakDisplay"
                x: 320
                y: 24
                width: 430

                // Stands in for the flame while there is no streak.
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 170
                    source: "flame"
                    grey: true
                }
                StreakFlame {
                    objectName: "Flame"
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 170
                }
                Caption {
                    objectName: "Highscore"
                    y: 184
                    width: parent.width
                }
            }
            StreakBubbles {
                objectName: "Bubbles"
                x: 320
                y: 290
                size: 56
            }
            SkeletonView {
                x: 630
                y: 250
                art: "rewards/chest"
                skin: "6"
                size: 130
            }
        }
        ColumnLayout {
            spacing: 12

            Gauge {
                objectName: "Zodev"
                icon: "zodev"
            }
            Gauge {
                objectName: "Ridiravurev"
                icon: "ridiravurev"
                tone: Theme.violet
            }
            Gauge {
                objectName: "Army"
                icon: "figment"
                tone: Theme.grass
            }
            Gauge {
                objectName: "Attacks"
                icon: "sword"
                tone: Theme.close
                gains: false

                ShieldBadge {
                    objectName: "Shield"
                }
            }
            Gauge {
                objectName: "NextAttack"
                icon: "book"
                tone: Theme.navigate
            }
        }
    }
    Row {
        objectName: "Builders"
        Layout.alignment: Qt.AlignHCenter
        spacing: 20
    }
    Button {
        objectName: "NextQuestion"
        Layout.alignment: Qt.AlignHCenter
        tone: Theme.gold
        icon: "book"
        text: "Next Question"
    }
}
