import QtQuick
import Kit

// A tier in the list of all tiers: its number, its amulets, the two halves of its bar and its rewards.
Item {
    id: row

    property color tierColor: Theme.stone.middle
    property real leftFill: 0
    property real rightFill: 0

    width: 300
    height: 430

    Row {
        objectName: "RewardContentArea"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: 12
    }
    Rectangle {
        objectName: "TierBackground"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 110
        height: 80
        radius: 24
        color: row.tierColor
        border.color: Theme.ink
        border.width: Theme.outline

        Caption {
            objectName: "TierText"
            anchors.centerIn: parent
            size: 40
        }
    }
    Rectangle {
        y: 384
        width: parent.width / 2
        height: 24
        color: Theme.side.dark
        Rectangle {
            width: parent.width * row.leftFill
            height: parent.height
            color: Theme.violet.middle
        }
    }
    Rectangle {
        x: parent.width / 2
        y: 384
        width: parent.width / 2
        height: 24
        color: Theme.side.dark
        Rectangle {
            width: parent.width * row.rightFill
            height: parent.height
            color: Theme.violet.middle
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 372
        spacing: 4

        Picture {
            source: "amulet"
            size: 44
        }
        Caption {
            objectName: "StarText"
            anchors.verticalCenter: parent.verticalCenter
            size: 30
        }
    }
}
