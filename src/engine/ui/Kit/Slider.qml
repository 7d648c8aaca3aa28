import QtQuick

Pressable {
    id: slider

    property alias value: bar.value

    function follow() {
        value = Math.max(0, Math.min(1, bar.mapFromItem(null, pointer.x, pointer.y).x / bar.width));
    }

    implicitWidth: 480
    implicitHeight: Theme.touch
    draggable: true
    onDragged: follow()
    onClicked: follow()

    Bar {
        id: bar

        anchors.centerIn: parent
        width: parent.width - knob.width
        height: 32
        tone: Theme.navigate
    }

    Plate {
        id: knob

        x: bar.width * bar.value
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 70
        depth: 6
        radius: 32
    }
}
