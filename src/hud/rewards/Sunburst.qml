import QtQuick
import Kit

// Slowly turning rays, to put behind something wonderful.
Picture {
    id: rays

    anchors.centerIn: parent
    source: "rays"

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
        running: rays.visible
    }
}
