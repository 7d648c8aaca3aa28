import QtQuick
import Kit

// The starry backdrop of a celebration.
Shade {
    id: curtain

    property real time: 0

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.side.dark
        }
        GradientStop {
            position: 0.55
            color: Theme.violet.dark
        }
        GradientStop {
            position: 1
            color: Theme.side.middle
        }
    }

    NumberAnimation on opacity  {
        from: 0
        to: 1
        duration: 250
    }
    NumberAnimation on time  {
        from: 0
        to: 2 * Math.PI
        duration: 3000
        loops: Animation.Infinite
        running: curtain.visible
    }

    Repeater {
        model: 22

        Picture {
            required property int index

            x: curtain.width * ((0.05 + index * 0.618) % 0.96)
            y: curtain.height * ((0.08 + index * 0.277) % 0.94)
            source: "sparkle"
            size: 28 + index % 4 * 12
            opacity: 0.35 + 0.3 * Math.sin(curtain.time + index * 2)
        }
    }
}
