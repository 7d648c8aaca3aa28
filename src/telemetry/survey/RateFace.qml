import QtQuick
import Kit

// One rating of the survey: a face on a tile, which lifts and turns blue when it is the picked one.
Card {
    implicitWidth: 148
    implicitHeight: 148
    scale: selected ? 1.08 : 1

    Picture {
        objectName: "Face"
        anchors.centerIn: parent
        size: 112
    }
}
