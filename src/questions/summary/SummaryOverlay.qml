import QtQuick
import QtQuick.Layouts
import Kit

RowLayout {
    id: summary

    property bool correct: false
    property int streak: 0

    component Tile: Rectangle {
        id: tile

        property int turn

        Layout.fillHeight: true
        radius: 24
        color: Theme.paper.light
        border.color: Theme.ink
        border.width: Theme.outline

        NumberAnimation on scale  {
            from: 0.6
            to: 1
            duration: 250 + 150 * tile.turn
            easing.type: Easing.OutBack
        }
    }

    anchors.fill: parent
    spacing: 14

    Tile {
        Layout.preferredWidth: 190
        visible: summary.correct

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            source: "clock"
            size: 88
        }
        Label {
            objectName: "TimeEarned"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 102
        }
    }
    Tile {
        Layout.preferredWidth: 240
        turn: 1

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            spacing: 6

            Picture {
                source: "trophy"
                size: 84
                grey: summary.streak < 2
            }
            Label {
                objectName: "TrophyPoints"
                height: 84
                size: 48
            }
        }
        Bar {
            objectName: "StreakProgress"
            x: 64
            y: 106
            width: parent.width - 84
            height: 32
        }
        Picture {
            x: 16
            y: 90
            source: "flame"
            size: 56
            grey: summary.streak < 2
        }
    }
    Tile {
        Layout.fillWidth: true
        turn: 2

        Label {
            objectName: "CorrectAnswers"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            size: 30
        }
        Row {
            objectName: "RewardProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54
            spacing: 12

            StreakBubbles {
                objectName: "Bubbles"
                anchors.verticalCenter: parent.verticalCenter
            }
            Picture {
                source: "chest"
                size: 88
            }
        }
        Button {
            objectName: "OpenBox"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            width: 320
            height: 92
            tone: Theme.violet
            icon: "chest"
            text: "OPEN"
        }
    }
}
