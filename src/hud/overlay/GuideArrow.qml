import QtQuick
import Kit

// The guidance's arrow, which bobs beside its parent and points at it from above, from below, or from the left or right.
Item {
    id: arrow

    property int side: Qt.TopEdge

    x: side === Qt.LeftEdge ? -width : side === Qt.RightEdge ? parent.width : (parent.width - width) / 2
    y: side === Qt.TopEdge ? -height : side === Qt.BottomEdge ? parent.height : (parent.height - height) / 2
    z: 5
    width: 110
    height: 110
    visible: false
    rotation: side === Qt.BottomEdge ? 180 : side === Qt.LeftEdge ? -90 : side === Qt.RightEdge ? 90 : 0

    Picture {
        source: "guide-arrow"
        size: 110

        SequentialAnimation on y  {
            running: arrow.visible
            loops: Animation.Infinite

            NumberAnimation {
                from: 0
                to: -30
                duration: 420
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                to: 0
                duration: 420
                easing.type: Easing.InQuad
            }
        }
    }
}
