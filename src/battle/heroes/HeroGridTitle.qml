import QtQuick
import Kit

// The heading of one section of heroes.
Row {
    spacing: 12
    topPadding: 12

    Picture {
        objectName: "Icon"
        anchors.verticalCenter: parent.verticalCenter
        size: 64
    }
    Label {
        objectName: "Title"
        anchors.verticalCenter: parent.verticalCenter
        size: 40
    }
}
