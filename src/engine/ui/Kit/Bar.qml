import QtQuick

// A progress bar from 0 to 1, with an optional text on it.
Rectangle {
    id: bar

    property real value: 0
    property Tone tone: Theme.gold
    property alias text: caption.text
    property alias size: caption.size

    implicitWidth: 360
    implicitHeight: 48
    radius: height / 2
    color: Theme.side.dark
    border.color: Theme.ink
    border.width: Theme.outline

    Rectangle {
        x: bar.border.width
        y: x
        width: Math.max(height, (bar.width - 2 * x) * Math.min(1, bar.value))
        height: bar.height - 2 * y
        visible: bar.value > 0
        radius: height / 2
        color: bar.tone.middle

        Rectangle {
            x: parent.radius * 0.6
            y: parent.height * 0.14
            width: parent.width - 2 * x
            height: parent.height * 0.24
            radius: height / 2
            color: "white"
            opacity: 0.35
        }
    }

    Caption {
        id: caption

        anchors.centerIn: parent
        width: parent.width - 16
        size: Theme.smallText
    }
}
