import QtQuick
import Kit

Field {
    id: field

    icon: "key"
    masked: true
    trailingSpace: eye.width + 12

    Pressable {
        id: eye

        objectName: "password-toggle-icon"
        anchors.right: parent.right
        anchors.rightMargin: 8
        width: Theme.touch
        height: parent.height

        Picture {
            anchors.centerIn: parent
            source: field.masked ? "eye-off" : "eye"
            size: eye.down ? 52 : 60
            grey: field.masked
        }
    }
}
