import QtQuick
import Kit

// One of a hero's ratings, as a bar out of the most that a rating can be.
Rectangle {
    id: row

    property alias icon: picture.source
    property real filled: 0
    property real gain: 0

    width: parent?.width ?? 0
    height: 80
    radius: 22
    color: Theme.side.dark

    Picture {
        id: picture

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 58
    }
    Label {
        objectName: "Stat"
        x: 84
        y: 4
        size: 28
        color: "white"
    }
    Rectangle {
        id: track

        x: 84
        y: 50
        width: parent.width - x - 24
        height: 18
        radius: 9
        color: Theme.side.middle

        Rectangle {
            width: Math.max(height, track.width * row.filled)
            height: parent.height
            radius: 9
            color: "#48c67d"
            visible: row.filled > 0
        }
    }
}
