import QtQuick
import Kit

// Everything hugs an edge, so that the enemy base stays in sight and open to taps.
Item {
    anchors.fill: parent
    anchors.margins: Theme.margin

    EnemyPanel {
        objectName: "EnemyInfo"

        Ribbon {
            objectName: "DefenderLabel"
            anchors.left: parent.left
            anchors.top: parent.bottom
            anchors.topMargin: 12
            visible: false
            text: "Defender"
            tone: Theme.navigate
        }
    }

    Plate {
        objectName: "BattleClock"
        anchors.horizontalCenter: parent.horizontalCenter
        // Wide enough for the tutorial's words in place of the time.
        width: Math.max(460, clockLabel.implicitWidth + 48, clockTime.implicitWidth + 48)
        height: 150
        color: Theme.paper.light
        edge: Theme.paper.dark

        Label {
            id: clockLabel
            objectName: "ClockLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            size: 30
            color: Theme.softInk
        }
        Row {
            id: clockTime
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            spacing: 12

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                source: "hourglass"
                size: 64
            }
            Label {
                objectName: "TimeText"
                anchors.verticalCenter: parent.verticalCenter
                size: 52
            }
        }
    }

    Plate {
        objectName: "DamagePanel"
        anchors.right: parent.right
        width: 420
        height: 190
        color: Theme.side.middle
        edge: Theme.side.dark

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 8

            Picture {
                objectName: "StarLeft"
                y: 14
                source: "star-empty"
                size: 88
            }
            Picture {
                objectName: "StarCentre"
                source: "star-empty"
                size: 104
            }
            Picture {
                objectName: "StarRight"
                y: 14
                source: "star-empty"
                size: 88
            }
        }
        Caption {
            objectName: "OverallPercentage"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            size: 48
            text: "0%"
        }
    }

    Caption {
        objectName: "PressText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: cards.top
        anchors.bottomMargin: 16
        text: "Choose a figment, then tap the ground!"
        size: 40
    }

    Item {
        id: cards

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: parent.width - buttons.width - 40
        height: 340 * row.scale

        // A large army shrinks its cards so that the last of them stays clear of the buttons.
        Row {
            id: row

            objectName: "ArmyButtonList"
            spacing: 14
            scale: Math.min(0.72, cards.width / Math.max(1, implicitWidth))
            transformOrigin: Item.BottomLeft
            anchors.bottom: parent.bottom
        }
    }

    Column {
        id: buttons

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 20

        Button {
            objectName: "NextButton"
            width: 300
            tone: Theme.gold
            icon: "arrow-right"
            text: "Next"

            PriceTag {
                objectName: "NextCost"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.bottom
                anchors.topMargin: -20
                icon: "zodev"
                size: 28
            }
        }
        Button {
            objectName: "HomeButton"
            width: 300
            tone: Theme.close
            icon: "home"
            text: "End Battle"
        }
    }
}
