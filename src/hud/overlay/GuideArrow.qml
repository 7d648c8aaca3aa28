import QtQuick
import Kit

// The guidance's arrow, which bobs beside its parent and points at it from above, from below, or from the left or right.
// From the top left corner (side Qt.TopEdge | Qt.LeftEdge) it leans in from beyond the corner, so that it stays clear of
// whatever stands right above or right beside its parent, even turned.
Item {
    id: arrow

    property int side: Qt.TopEdge
    // Smaller where room is short. It bobs out by this much more, away from its parent.
    property real size: 110
    readonly property real bob: size * 0.27
    readonly property bool corner: side === (Qt.TopEdge | Qt.LeftEdge)
    // Half the width of the turned square, so that its whole box lies beyond the corner.
    readonly property real reach: width * Math.SQRT1_2

    x: corner ? -reach - width / 2 : side === Qt.LeftEdge ? -width : side === Qt.RightEdge ? parent.width : (parent.width - width) / 2
    y: corner ? -reach - height / 2 : side === Qt.TopEdge ? -height : side === Qt.BottomEdge ? parent.height : (parent.height - height) / 2
    z: 5
    width: size
    height: size
    visible: false
    rotation: corner ? -45 : side === Qt.BottomEdge ? 180 : side === Qt.LeftEdge ? -90 : side === Qt.RightEdge ? 90 : 0

    Picture {
        source: "guide-arrow"
        size: arrow.size

        SequentialAnimation on y  {
            running: arrow.visible
            loops: Animation.Infinite

            NumberAnimation {
                from: 0
                to: -arrow.bob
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
