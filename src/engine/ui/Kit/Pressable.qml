import QtQuick

// What every button, card and tab does, with no look of its own.
Item {
    id: control

    property string text
    property string toolTip
    property bool interactable: true
    property bool selected: false
    property bool draggable: false
    property list<string> classes
    readonly property bool usable: interactable && enabled
    readonly property bool down: area.containsPress && usable
    readonly property bool hovered: area.containsMouse
    property bool dragging: false
    property point pressPoint
    property point pointer

    signal clicked
    signal refused
    signal dragged

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: control.draggable && control.usable
        cursorShape: control.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: mouse => control.pressPoint = control.pointer = mapToItem(null, mouse.x, mouse.y)
        onPositionChanged: mouse => {
            if (!pressed || !preventStealing)
                return;
            control.pointer = mapToItem(null, mouse.x, mouse.y);
            if (Math.hypot(control.pointer.x - control.pressPoint.x, control.pointer.y - control.pressPoint.y) > 8)
                control.dragging = true;
            if (control.dragging)
                control.dragged();
        }
        onReleased: {
            if (control.dragging)
                control.dragging = false;
            else if (containsMouse)
                control.usable ? control.clicked() : control.refused();
        }
        onCanceled: control.dragging = false
    }

    Loader {
        z: 10
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        active: control.toolTip !== "" && control.hovered
        source: "ToolTip.qml"
        onLoaded: item.text = Qt.binding(() => control.toolTip)
    }
}
