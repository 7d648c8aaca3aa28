import QtQuick
import Kit

// The lettered options, the tiles to drag, and the numbered places to drop them in.
Column {
    width: parent.width
    spacing: 28

    Column {
        objectName: "AnswerContainer"
        width: parent.width
        spacing: 10
    }
    Label {
        text: "Drag each letter to its place:"
        color: Theme.softInk
    }
    Flow {
        objectName: "DragToContainer"
        width: parent.width
        spacing: 36
    }
    Flow {
        objectName: "DragFromContainer"
        width: parent.width
        spacing: 20
    }
}
