import QtQuick
import Kit

// A clock whose hands swing round to the hour. Its rim is golden during a time boost.
Rectangle {
    id: clock

    property real hour: 0
    property bool boosted: false

    component Hand: Rectangle {
        x: (parent.width - width) / 2
        y: parent.height / 2 - height
        width: 12
        radius: 6
        color: Theme.ink
        antialiasing: true
        transformOrigin: Item.Bottom
    }

    width: 240
    height: 240
    radius: 120
    color: boosted ? Theme.gold.middle : Theme.navigate.middle
    border.color: Theme.ink
    border.width: Theme.outline

    Behavior on hour  {
        NumberAnimation {
            duration: 1000
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 24
        radius: width / 2
        color: Theme.paper.light
        border.color: Theme.ink
        border.width: Theme.outline
    }
    Hand {
        height: 80
        rotation: clock.hour * 360
    }
    Hand {
        height: 54
        rotation: clock.hour * 30
    }
    Rectangle {
        anchors.centerIn: parent
        width: 26
        height: 26
        radius: 13
        color: Theme.close.middle
        border.color: Theme.ink
        border.width: Theme.outline
    }
}
