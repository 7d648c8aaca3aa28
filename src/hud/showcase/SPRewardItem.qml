import QtQuick
import Kit
import "../rewards"

// A chapter and its prize, bright once the chapter is won.
Plate {
    id: chapter

    property bool won: false

    width: 300
    height: 470
    color: won ? Theme.gold.light : Theme.stone.light
    edge: won ? Theme.gold.dark : Theme.stone.dark

    Label {
        objectName: "Num"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: 28
        color: Theme.softInk
    }
    Label {
        objectName: "Title"
        x: 12
        y: 48
        width: parent.width - 24
        height: 76
        size: 30
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    RewardItem {
        objectName: "RewardTile"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        width: 260
        showDescription: false
        opacity: chapter.won ? 1 : 0.75
    }
    Picture {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -14
        source: chapter.won ? "check" : "lock"
        size: 64
    }
}
