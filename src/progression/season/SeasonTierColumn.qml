import QtQuick
import Kit

// One tier on a page of the season pass: its number, and its bonus and standard rewards.
Plate {
    id: column

    property bool unlocked: false
    property string tier

    width: 250
    height: 560
    tone: unlocked ? Theme.violet : Theme.stone
    color: unlocked ? Theme.violet.light : Theme.paper.light
    depth: 8

    Plate {
        objectName: "TierNumberBackground"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 130
        height: 76
        tone: column.unlocked ? Theme.gold : Theme.stone
        color: tone.middle
        depth: 6

        Caption {
            objectName: "TierNumber"
            anchors.centerIn: parent
            text: column.tier
            size: 40
        }
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        text: "BONUS"
        size: 26
    }
    Column {
        objectName: "BonusParent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 136
        spacing: 10
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 326
        text: "FREE"
        size: 26
    }
    Column {
        objectName: "StandardParent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 362
        spacing: 10
    }
}
