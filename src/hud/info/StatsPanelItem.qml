import QtQuick
import Kit

// One stat: its words on a dark card, over a bar whose bright end is what the next level adds.
Rectangle {
    id: row

    property alias icon: picture.source
    property real filled: 0
    property real gain: 0

    width: parent?.width ?? 0
    height: 104
    radius: 26
    color: Theme.side.dark

    Picture {
        id: picture

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 76
    }
    Label {
        objectName: "Stat"
        x: track.x
        y: 10
        color: "white"
    }
    Rectangle {
        id: track

        x: 108
        y: 64
        width: parent.width - x - 28
        height: 24
        radius: 12
        color: Theme.side.middle

        Rectangle {
            width: Math.max(height, track.width * row.filled) + (row.gain > 0 ? 8 : 0)
            height: parent.height
            radius: 12
            color: "#a9ffce"
            visible: row.gain > 0
        }
        Rectangle {
            width: Math.max(height, track.width * (row.filled - row.gain))
            height: parent.height
            radius: 12
            color: "#48c67d"
            visible: row.filled > 0
        }
    }
}
