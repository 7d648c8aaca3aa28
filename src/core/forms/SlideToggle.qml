import QtQuick
import Kit

Pressable {
    id: toggle

    property alias color: label.color

    implicitWidth: track.width + (text ? label.implicitWidth + Theme.gap : 0)
    implicitHeight: Theme.touch
    opacity: usable ? 1 : 0.5
    activeFocusOnTab: usable
    Keys.onReturnPressed: clicked()
    Keys.onSpacePressed: clicked()

    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
    }

    Rectangle {
        id: track

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 152
        height: 72
        radius: height / 2
        color: toggle.selected ? Theme.confirm.middle : Theme.stone.dark
        border.color: toggle.activeFocus ? Theme.navigate.middle : Theme.ink
        border.width: Theme.outline

        Plate {
            x: toggle.selected ? track.width - width : 0
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 86
            depth: 6
            radius: 40

            Behavior on x  {
                NumberAnimation {
                    duration: 140
                    easing.type: Easing.OutQuad
                }
            }

            Picture {
                anchors.centerIn: parent
                source: toggle.selected ? "right" : "wrong"
                size: 52
                grey: !toggle.selected
            }
        }
    }
}
