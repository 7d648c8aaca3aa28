import QtQuick
import Kit

// Whether the base's shield is up: a bright shield with "ON", or a grey one with "OFF".
Pressable {
    id: badge

    property bool active: false

    implicitWidth: 160
    implicitHeight: 68

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        size: 68
        source: "shield"
        grey: !badge.active
    }
    Caption {
        anchors.left: picture.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.bodyText
        color: badge.active ? Theme.confirm.middle : Theme.close.middle
        outline: Theme.ink
        text: badge.text
    }
}
