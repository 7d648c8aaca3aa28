import QtQuick
import Kit

// One part of a pet's story, which opens with the evolution of the same number.
Plate {
    id: part

    property color titleColor: Theme.violet.dark

    width: 1500
    height: Math.max(150, passage.implicitHeight + 96)
    color: "white"
    depth: 6

    Label {
        objectName: "Title"
        x: 32
        y: 18
        size: 32
        color: part.titleColor
    }
    ReadingText {
        id: passage

        objectName: "Passage"
        x: 32
        y: 70
        width: parent.width - 140
    }
    Picture {
        objectName: "Lock"
        x: parent.width - width - 28
        anchors.verticalCenter: parent.verticalCenter
        source: "lock"
        size: 80
        visible: false
    }
}
