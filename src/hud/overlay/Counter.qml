import QtQuick
import Kit

// An icon on the end of a dark pill that holds a number. With a `value` the pill is also a bar.
Pressable {
    id: counter

    property alias icon: picture.source
    property alias iconSize: picture.size
    property alias tint: picture.tint
    property alias color: caption.color
    property alias face: bar.color
    property alias size: caption.size
    property Tone tone: Theme.gold
    property real value: 0

    implicitWidth: 400
    implicitHeight: 88
    scale: down ? 0.96 : 1
    onTextChanged: bump.restart()

    Bar {
        id: bar

        x: picture.size * 0.55
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: 62
        color: "#e0382a5c"
        tone: counter.tone
        value: counter.value
    }
    Caption {
        id: caption

        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width - picture.size - 20)
        text: counter.text
        size: 36
    }
    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        size: 84

        NumberAnimation on scale  {
            id: bump

            running: false
            from: 1.18
            to: 1
            duration: 260
            easing.type: Easing.OutBack
        }
    }
}
