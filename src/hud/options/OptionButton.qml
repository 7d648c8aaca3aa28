import QtQuick
import Kit
import "../overlay"

// One button of the option bar. It keeps its place in the row from the start, and pops up once it is `shown`.
Button {
    id: button

    property bool shown: false
    property bool locked: false

    visible: false
    stacked: true
    implicitWidth: 164
    implicitHeight: 156
    iconSize: 84
    size: 28
    scale: shown ? 1 : 0

    Behavior on scale  {
        NumberAnimation {
            duration: 160
            easing.type: Easing.OutBack
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height + 14
        width: price.width + 28
        height: 52
        visible: price.text !== ""
        radius: 26
        color: Theme.side.dark
        border.color: Theme.ink
        border.width: Theme.outline
    }
    PriceTag {
        id: price

        objectName: "Price"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12 - height / 2
        icon: ""
        size: 28
    }
    Picture {
        x: parent.width - 54
        y: 18
        visible: button.locked
        source: "lock"
        size: 60
    }
    GuideArrow {
        objectName: "Arrow"
        y: -height - (price.text ? 36 : 0)
    }
}
