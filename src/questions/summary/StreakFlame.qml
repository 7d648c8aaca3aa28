import QtQuick
import Kit

// The streak as a number in a flame, which is cold at 0 and leaps when the number changes.
Item {
    id: flame

    property int streak: 0
    property real size: 200

    implicitWidth: size
    implicitHeight: size
    transformOrigin: Item.Bottom

    Behavior on streak  {
        SequentialAnimation {
            PropertyAction {
            }
            NumberAnimation {
                target: flame
                property: "scale"
                from: 1.3
                to: 1
                duration: 600
                easing.type: Easing.OutBounce
            }
        }
    }

    Picture {
        anchors.fill: parent
        source: "flame"
        grey: flame.streak <= 0
    }
    Caption {
        objectName: "Streak"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.68 - height / 2
        width: parent.width * 0.6
        size: flame.size * 0.32
        text: flame.streak
    }
}
