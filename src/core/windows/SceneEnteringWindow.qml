import QtQuick
import Kit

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

    Picture {
        id: quill

        anchors.centerIn: parent
        source: "quill"
        size: 260
        opacity: Math.max(0, clouds.cover * 5 - 4)

        SequentialAnimation on rotation  {
            loops: Animation.Infinite

            NumberAnimation {
                from: -8
                to: 10
                duration: 450
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                from: 10
                to: -8
                duration: 450
                easing.type: Easing.InOutSine
            }
        }
    }
}
