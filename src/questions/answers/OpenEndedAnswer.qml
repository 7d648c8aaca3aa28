import QtQuick
import Kit

Column {
    id: answer

    property bool longEnough: false

    width: parent.width
    spacing: 16

    TextArea {
        objectName: "Writing"
        width: parent.width
        height: 400
        placeholder: "Type your answer here..."
    }
    Row {
        spacing: 12

        Picture {
            source: answer.longEnough ? "right" : "pencil"
            size: 56
        }
        Label {
            height: 56
            text: answer.longEnough ? "Write as much as you like." : "Write a few words."
            size: 30
            color: Theme.softInk
        }
    }
}
