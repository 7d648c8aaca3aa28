import QtQuick
import Kit

// The way into the game's main loop, so it is the largest button and the only one that moves by itself.
Button {
    id: button

    implicitWidth: 480
    implicitHeight: 164
    radius: 48
    tone: Theme.gold
    icon: "book"
    iconSize: 132
    text: "READ!"
    size: 76

    Picture {
        x: parent.width - 46
        y: -30
        source: "sparkle"
        size: 76

        SequentialAnimation on scale  {
            running: button.visible
            loops: Animation.Infinite

            NumberAnimation {
                from: 0.7
                to: 1.15
                duration: 900
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 0.7
                duration: 900
                easing.type: Easing.InOutSine
            }
        }
    }
    Picture {
        objectName: "Boosted"
        x: -28
        y: -32
        visible: false
        source: "boost"
        size: 88
    }
    TappingHand {
        objectName: "Nudge"
        x: parent.width - 70
        y: 48
        visible: false
    }
    GuideArrow {
        objectName: "Arrow"
    }
}
