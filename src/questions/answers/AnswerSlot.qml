import QtQuick
import Kit

// One place of an order. Its button, on the line to the next place, exchanges the two.
Item {
    id: slot

    property bool outlined: false

    width: parent.width
    height: holder.height

    Rectangle {
        anchors.fill: holder
        anchors.rightMargin: Theme.touch + 20
        visible: slot.outlined
        radius: Theme.radius
        color: Theme.paper.middle
        border.color: Theme.paper.dark
        border.width: Theme.outline
    }
    IconButton {
        objectName: "Swap"
        y: parent.height + 8 - height / 2
        tone: Theme.violet

        Picture {
            anchors.centerIn: parent
            source: "swap"
            size: 62
            rotation: 90
        }
    }
    Column {
        id: holder

        objectName: "Holder"
        x: Theme.touch + 16
        width: parent.width - x
    }
}
