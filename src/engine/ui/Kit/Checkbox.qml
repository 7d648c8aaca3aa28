import QtQuick

Pressable {
    id: checkbox

    property alias color: label.color

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: 88
    opacity: usable ? 1 : 0.5

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 70
        radius: 18
        depth: 6
        sink: checkbox.down ? 4 : 0
        tone: checkbox.selected ? Theme.confirm : Theme.paper
        color: checkbox.selected ? tone.middle : "white"

        Picture {
            anchors.centerIn: parent
            visible: checkbox.selected
            source: "check"
            size: 46
        }
    }

    Label {
        id: label

        x: 82
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter
        text: checkbox.text
    }
}
