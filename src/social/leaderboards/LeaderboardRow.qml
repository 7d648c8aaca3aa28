import QtQuick
import Kit

// One place of a board. The first three wear a medal instead of a number; the player's own row stands out.
Rectangle {
    property string kind: "common"

    implicitWidth: 900
    width: parent && parent.width > 0 ? parent.width : implicitWidth
    implicitHeight: 92
    radius: 24
    color: kind === "first" ? Theme.gold.light : kind === "second" ? Theme.stone.light : kind === "third" ? "#ffd9b8" : kind === "player" ? Theme.navigate.light : "white"
    border.color: kind === "player" ? Theme.navigate.dark : Theme.paper.dark
    border.width: Theme.outline

    Picture {
        objectName: "Medal"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        source: "medal"
        size: 64
        visible: false
    }
    Label {
        objectName: "Position"
        x: 20
        width: 64
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        size: 34
    }
    Label {
        objectName: "Name"
        x: 110
        width: parent.width - x - 220
        anchors.verticalCenter: parent.verticalCenter
        size: 34
        elide: Text.ElideRight
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Label {
            objectName: "Score"
            anchors.verticalCenter: parent.verticalCenter
            size: 34
        }
        Picture {
            source: "star"
            size: 44
        }
    }
}
