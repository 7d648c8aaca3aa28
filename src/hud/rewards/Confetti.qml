import QtQuick
import Kit

// A burst of paper from the middle of this item, each time it is shown.
Item {
    id: confetti

    property real time: 0

    opacity: Math.min(1, 4 * (1 - time))

    NumberAnimation on time  {
        from: 0
        to: 1
        duration: 2600
        running: confetti.visible
    }

    Repeater {
        model: 56

        Rectangle {
            required property int index
            // The golden angle spreads the pieces evenly without their forming a pattern.
            readonly property real angle: index * 2.39996
            readonly property real reach: (380 + index * 37 % 520) * (1 - Math.pow(1 - confetti.time, 5))

            x: Math.cos(angle) * reach
            y: Math.sin(angle) * reach * 0.6 + 420 * confetti.time * confetti.time - 60
            width: 20 + index % 3 * 6
            height: index % 4 ? 16 : width
            radius: index % 4 ? 4 : width / 2
            rotation: index * 50 + confetti.time * (index % 2 ? 700 : -700)
            antialiasing: true
            color: [Theme.gold.middle, Theme.close.light, Theme.aqua.middle, Theme.confirm.light, Theme.violet.light][index % 5]
        }
    }
}
