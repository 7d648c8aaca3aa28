import QtQuick
import Kit

// It keeps its room while the picture comes, so the text does not jump.
Item {
    width: parent.width
    height: 340

    Spinner {
        objectName: "Spin"
        anchors.centerIn: parent
    }
    Picture {
        objectName: "Picture"
        anchors.fill: parent
    }
}
