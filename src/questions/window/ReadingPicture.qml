import QtQuick
import Kit

// It takes its room before the picture has come, so that the text does not jump under the reader's eyes.
Item {
    width: parent.width
    height: 340

    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
    }
    Picture {
        objectName: "Picture"
        anchors.fill: parent
    }
}
