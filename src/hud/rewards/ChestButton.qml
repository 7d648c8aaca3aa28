import QtQuick
import Kit

// A chest to tap. The chosen one grows and lights up, and the one passed over fades away.
Pressable {
    id: chest

    property alias skin: art.skin
    property bool passedOver: false

    width: 520
    height: 480
    scale: selected ? 1.2 : passedOver ? 0.7 : down ? 0.94 : hovered ? 1.05 : 1
    opacity: passedOver ? 0 : 1

    Behavior on scale  {
        NumberAnimation {
            duration: 260
            easing.type: Easing.OutBack
        }
    }
    Behavior on opacity  {
        NumberAnimation {
            duration: 300
        }
    }

    Sunburst {
        size: 680
        opacity: chest.selected ? 1 : 0.6
    }
    SkeletonView {
        id: art

        objectName: "Art"
        anchors.centerIn: parent
        size: 400
        art: "rewards/chest"
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        text: chest.text
        size: 52
    }
}
