import QtQuick
import Kit
import "../../progression/achievements"
import "../../progression/season"

// Everything hugs an edge, so that the middle of the base stays clear.
Item {
    anchors.fill: parent
    anchors.margins: Theme.margin
    z: -2

    PlayerPlate {
        objectName: "PlayerMenu"
        y: -8

        GuideArrow {
            objectName: "PlayerArrow"
            side: Qt.RightEdge
        }
    }
    Row {
        x: 24
        y: 128
        spacing: 12

        Counter {
            objectName: "Points"
            width: 210
            icon: "trophy"
            iconSize: 72
            text: "0"
        }
        Counter {
            objectName: "Shards"
            width: 200
            icon: "shard"
            iconSize: 72
            text: "0"
        }
        Counter {
            objectName: "Shield"
            width: 170
            icon: "shield"
            face: Theme.paper.light
            iconSize: 72
            size: 30
        }
    }

    Column {
        y: 250
        spacing: 20

        SeasonButton {
            objectName: "Season"
            small: true
            arrowSide: Qt.RightEdge
            tone: Theme.violet
        }
        HudButton {
            objectName: "Achievements"
            small: true
            arrowSide: Qt.RightEdge
            tone: Theme.confirm
            icon: "medal"
            text: "Goals"
        }
        HudButton {
            objectName: "Friends"
            small: true
            icon: "friends"
            text: "Friends"
        }
    }
    AchievementStrip {
        objectName: "AchievementOverlay"
        x: 158
        y: 250
        visible: false
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: rightRow.top
        anchors.bottomMargin: 24
        spacing: 20

        HudButton {
            objectName: "AttackLog"
            small: true
            tone: Theme.side
            icon: "clock"
            text: "Log"
        }
        HudButton {
            objectName: "Mailbox"
            small: true
            tone: Theme.side
            icon: "mail"
            text: "Mail"
        }
        HudButton {
            objectName: "Settings"
            small: true
            tone: Theme.side
            icon: "settings"
            text: "Settings"
        }
        HudButton {
            objectName: "HelpTopics"
            small: true
            tone: Theme.side
            icon: "help"
            text: "Help"
        }
    }

    Row {
        anchors.bottom: parent.bottom
        spacing: 24

        HudButton {
            objectName: "Challenge"
            tone: Theme.close
            icon: "challenge"
            text: "Challenge"
        }
        HudButton {
            objectName: "Army"
            tone: Theme.confirm
            icon: "figment"
            text: "Figments"
        }
        HudButton {
            objectName: "Rewards"
            tone: Theme.violet
            icon: "backpack"
            text: "Rewards"
        }
    }
    ReadButton {
        objectName: "Read"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
    }
    Row {
        id: rightRow

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 24

        HudButton {
            objectName: "TimeBoost"
            tone: selected ? Theme.aqua : Theme.confirm
            icon: "boost"
            text: selected ? "Boosted!" : "Boost"
        }
        HudButton {
            objectName: "Shop"
            // The side buttons stand right above the shop.
            arrowSide: Qt.TopEdge | Qt.LeftEdge
            icon: "shop"
            text: "Shop"
        }
    }

    // For the game's makers.
    Column {
        x: 158
        y: 420
        spacing: 20

        HudButton {
            objectName: "FindUser"
            small: true
            tone: Theme.side
            icon: "person"
            text: "Find"
        }
        HudButton {
            objectName: "DebugClock"
            small: true
            tone: Theme.side
            icon: "hourglass"
            text: "+1 min"
        }
    }
}
