import QtQuick
import Kit

// A patch of sky and lawn for something to stand on.
Rectangle {
    id: showcase
    property Tone ground: Theme.grass
    property color sky: "#bfe9ff"

    radius: 20
    color: sky
    border.color: Theme.ink
    border.width: 3

    Picture {
        x: 12
        y: 8
        source: "scenery/cloud"
        size: showcase.width * 0.3
        opacity: 0.9
    }
    Rectangle {
        anchors {
            fill: parent
            margins: 3
            topMargin: showcase.height * 0.6
        }
        radius: 17
        color: showcase.ground.middle

        Rectangle {
            width: parent.width
            height: 20
            color: showcase.ground.light
        }
    }
}
