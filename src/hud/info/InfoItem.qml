import QtQuick
import Kit

Rectangle {
    property alias name: name.text
    property alias value: value.text

    width: Math.max(name.implicitWidth, value.implicitWidth) + 40
    height: 96
    radius: 22
    color: Theme.paper.middle

    Label {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        size: 26
        color: Theme.softInk
    }
    Label {
        id: value

        anchors.horizontalCenter: parent.horizontalCenter
        y: 42
        size: 32
    }
}
