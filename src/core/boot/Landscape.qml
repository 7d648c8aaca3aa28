import QtQuick
import Kit

// The haven on its hill under a morning sky: what stands behind everything before the base is on screen. The middle is
// left free for a title or a panel.
Rectangle {
    id: sky

    anchors.fill: parent
    gradient: Gradient {
        GradientStop {
            position: 0
            color: "#6fc3f5"
        }
        GradientStop {
            position: 0.5
            color: "#c5f0ff"
        }
        GradientStop {
            position: 0.8
            color: "#fff3cf"
        }
    }

    Blocker {
    }

    Picture {
        x: sky.width * 0.05
        y: 50
        source: "sun"
        size: 190
    }

    Repeater {
        // Across and down as shares of the sky, and the width.
        model: [[0.1, 0.13, 250], [0.83, 0.06, 290], [0.7, 0.33, 170], [0.26, 0.37, 150], [0.94, 0.25, 160]]

        Picture {
            x: sky.width * modelData[0]
            y: sky.height * modelData[1]
            width: modelData[2]
            height: width / aspect
            source: "scenery/cloud"
        }
    }

    Picture {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(2600, sky.width)
        height: width / aspect
        source: "scenery/haven"
    }
}
