import QtQuick

// Scrolls up and down, or sideways, over one item such as a Column or a Grid, to which it also adds what a script creates
// under it. Give that item `width: view.innerWidth` (sideways, `height: view.innerHeight`), which leaves room for the bar.
Item {
    id: view

    default property alias content: flickable.flickableData
    readonly property Item container: flickable.contentItem.children[0] ?? null
    property bool horizontal: false
    readonly property real innerWidth: width - (horizontal ? 0 : 32)
    readonly property real innerHeight: height - (horizontal ? 32 : 0)
    readonly property real range: Math.max(0, horizontal ? flickable.contentWidth - width : flickable.contentHeight - height)
    readonly property real distance: horizontal ? flickable.contentX : flickable.contentY

    function scrollTo(target) {
        flickable.cancelFlick();
        flickable[horizontal ? "contentX" : "contentY"] = Math.max(0, Math.min(range, target));
    }

    data: [
        Flickable {
            id: flickable

            anchors.fill: parent
            clip: true
            contentWidth: view.horizontal && view.container ? view.container.x + view.container.width : width
            contentHeight: !view.horizontal && view.container ? view.container.y + view.container.height : height
            flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
        },
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: undefined
            onWheel: wheel => {
                wheel.accepted = view.range > 0;
                view.scrollTo(view.distance - (wheel.angleDelta.y || wheel.angleDelta.x));
            }
        },
        Rectangle {
            id: track

            readonly property real length: view.horizontal ? view.width : view.height
            readonly property real thumbLength: Math.max(64, length * length / Math.max(1, length + view.range))
            readonly property real thumbStart: (length - thumbLength) * view.distance / Math.max(1, view.range)

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: view.horizontal ? length : 20
            height: view.horizontal ? 20 : length
            visible: view.range > 1
            radius: 10
            color: "#2233264d"

            Rectangle {
                x: view.horizontal ? track.thumbStart : 0
                y: view.horizontal ? 0 : track.thumbStart
                width: view.horizontal ? track.thumbLength : 20
                height: view.horizontal ? 20 : track.thumbLength
                radius: 10
                color: Theme.gold.middle
                border.color: Theme.ink
                border.width: 3
            }

            MouseArea {
                function follow(mouse) {
                    const along = (view.horizontal ? mouse.x : mouse.y) + anchors.margins - track.thumbLength / 2;
                    view.scrollTo(view.range * along / (track.length - track.thumbLength));
                }

                anchors.fill: parent
                anchors.margins: -12
                preventStealing: true
                onPressed: mouse => follow(mouse)
                onPositionChanged: mouse => follow(mouse)
            }
        }
    ]
}
