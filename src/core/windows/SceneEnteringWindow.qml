import QtQuick
import Kit
import "../boot"

Item {
    id: clouds

    // From 0, with both banks off the screen, to 1, where they overlap.
    property real cover: 1

    anchors.fill: parent
    // Above the windows that the base opens behind it.
    z: 2

    Blocker {
    }

    Repeater {
        model: 2

        Item {
            width: clouds.width
            height: clouds.height
            rotation: 180 * index

            Rectangle {
                width: bank.x + 2
                height: parent.height
                color: "#f4f8ff"
            }

            Picture {
                id: bank

                x: clouds.cover * (clouds.width / 2 + width * 0.42) - width
                width: height * aspect
                height: parent.height
                source: "scenery/cloud-bank"
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 620
        height: width
        radius: width / 2
        scale: Math.max(0, clouds.cover * 4 - 3)
        border.color: Theme.ink
        border.width: 6
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#6fc3f5"
            }
            GradientStop {
                position: 1
                color: "#fff3cf"
            }
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            source: "sun"
            size: 170
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            width: 720
            height: width / aspect
            source: "scenery/cloud"
        }

        HoppingFigments {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 290
        }
    }
}
