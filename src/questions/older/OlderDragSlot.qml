import QtQuick
import Kit

// A place that holds at most one tile. A place to drop in has its number and a line; the tile is dragged from it.
Row {
    id: slot

    property string number
    property string letter
    property string mark: ""

    spacing: 8

    Label {
        objectName: "Number"
        width: slot.number ? 56 : 0
        height: 112
        visible: slot.number !== ""
        verticalAlignment: Text.AlignVCenter
        text: slot.number
        size: 44
        color: Theme.ink
    }
    Rectangle {
        objectName: "Parent"
        width: 120
        height: 112
        radius: 22
        color: slot.mark === "right" ? "#d6f5cc" : slot.mark === "wrong" ? "#ffdcd6" : Qt.alpha(Theme.paper.dark, 0.25)
        border.color: slot.mark === "right" ? Theme.confirm.dark : slot.mark === "wrong" ? Theme.close.dark : Theme.paper.dark
        border.width: Theme.outline

        Pressable {
            objectName: "Tile"
            x: 6
            y: 6
            z: dragging ? 10 : 0
            width: parent.width - 12
            height: parent.height - 12
            visible: slot.letter !== ""
            draggable: true

            Plate {
                anchors.fill: parent
                tone: Theme.navigate
                color: tone.middle
            }
            Caption {
                anchors.centerIn: parent
                text: slot.letter
                size: 48
            }
        }
        Picture {
            x: parent.width - width + 14
            y: -14
            visible: slot.mark !== ""
            source: slot.mark === "right" ? "right" : "wrong"
            size: 48
        }
    }
}
