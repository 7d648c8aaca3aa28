import QtQuick
import Kit

Pressable {
    id: plate

    implicitWidth: name.x + name.width + 32
    implicitHeight: 128
    scale: down ? 0.96 : 1

    Plate {
        x: 64
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: 88
        radius: 42
        depth: 0
    }
    Rectangle {
        width: 128
        height: 128
        radius: 64
        color: "#6cd3f2"
        border.color: Theme.ink
        border.width: Theme.outline

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            source: "figment"
            size: 116
        }
    }
    Label {
        id: name

        objectName: "Username"
        x: 144
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 400)
        size: 38
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
