import QtQuick
import Kit

// Three figments that take turns to hop: the game's way of saying "one moment".
Row {
    id: row

    property real beat

    spacing: 8

    NumberAnimation on beat  {
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        running: row.visible
    }

    Repeater {
        model: ["violet", "orange", "green"]

        Item {
            width: 130
            height: 190

            Picture {
                y: 40 - 44 * Math.max(0, Math.sin((row.beat - index * 0.2) * 2 * Math.PI))
                width: 130
                height: 150
                source: "scenery/figment-" + modelData
            }
        }
    }
}
