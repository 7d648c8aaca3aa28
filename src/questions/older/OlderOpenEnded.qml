import QtQuick
import Kit

Item {
    width: parent.width
    height: 360

    TextArea {
        objectName: "PlayerInput"
        anchors.fill: parent
    }
}
