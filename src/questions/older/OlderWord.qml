import QtQuick
import Kit

// One word of a text to tap, outlined while it is chosen. A pressed pointer swept across the words toggles each word
// that it enters, this one first; over a word that can be chosen, the pointer is a pencil.
Pressable {
    id: word

    readonly property bool sweepable: true

    // Toggles the word that the sweep has just entered; a gap between words ends the last one.
    function sweep(target) {
        const flow = word.parent;
        if (target === flow.swept)
            return;
        flow.swept = target;
        if (target && target.sweepable && target.usable)
            target.clicked();
    }

    implicitWidth: Math.max(88, label.implicitWidth + 28)
    implicitHeight: Math.max(88, label.implicitHeight + 16)
    draggable: true
    onDraggingChanged: {
        if (dragging)
            sweep(word);
        else
            word.parent.swept = null;
    }
    onPointerChanged: {
        if (!dragging)
            return;
        const point = word.parent.mapFromItem(null, pointer.x, pointer.y);
        sweep(word.parent.childAt(point.x, point.y));
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: word.selected ? "#fff1b8" : word.hovered ? Qt.alpha(Theme.paper.dark, 0.2) : "transparent"
        border.color: word.selected ? Theme.gold.dark : "transparent"
        border.width: Theme.outline
    }
    ReadingText {
        id: label

        objectName: "Text"
        anchors.centerIn: parent
        size: 42
    }
    PointerCursor {
        objectName: "HoverCursor"
        visible: word.usable
        source: "pencil"
        // The tip of the pencil, which leans to the lower left.
        hotSpot: Qt.point(4, 28)
    }
}
