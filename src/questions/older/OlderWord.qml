import QtQuick
import Kit

// One word of a text to tap, outlined while it is chosen.
Pressable {
    id: word

    implicitWidth: Math.max(88, label.implicitWidth + 28)
    implicitHeight: Math.max(88, label.implicitHeight + 16)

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
}
