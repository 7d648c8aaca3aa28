import QtQuick
import Kit

// A framed patch of sky and grass for a building or a figure to stand in.
Rectangle {
    id: meadow

    radius: 32
    border.color: Theme.ink
    border.width: Theme.outline

    gradient: Gradient {
        GradientStop {
            position: 0
            color: "#9fdcf7"
        }
        GradientStop {
            position: 0.6
            color: "#e4f7ff"
        }
        GradientStop {
            position: 0.604
            color: Theme.grass.light
        }
        GradientStop {
            position: 1
            color: "#6fbf66"
        }
    }

    Picture {
        x: meadow.width * 0.06
        y: meadow.height * 0.06
        source: "scenery/cloud"
        size: meadow.width * 0.3
    }
    Picture {
        x: meadow.width * 0.74
        y: meadow.height * 0.26
        source: "scenery/cloud"
        size: meadow.width * 0.2
    }
    Picture {
        x: 18
        y: meadow.height - 58
        source: "flower"
        size: 40
    }
    Picture {
        x: meadow.width - 50
        y: meadow.height * 0.66
        source: "flower"
        size: 30
    }
}
