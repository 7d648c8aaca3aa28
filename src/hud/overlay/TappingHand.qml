import QtQuick
import Kit

Picture {
    id: hand

    source: "pointer"
    size: 136

    SequentialAnimation on scale  {
        running: hand.visible
        loops: Animation.Infinite

        NumberAnimation {
            to: 0.82
            duration: 350
            easing.type: Easing.InQuad
        }
        NumberAnimation {
            to: 1
            duration: 600
            easing.type: Easing.OutBack
        }
    }
}
