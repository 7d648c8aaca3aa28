import QtQuick
import Kit
import "../../hud/help"
import "../../hud/overlay"
import "../../hud/thumbnails"

// A figment on a card: its name, its picture in a patch of meadow, its level, and underneath its price or count. A
// locked card is shaded and says what unlocks it.
Card {
    id: card

    width: 250
    height: 340

    Label {
        objectName: "Name"
        x: 12
        y: 10
        width: parent.width - 24
        height: 48
        size: 32
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
    Meadow {
        id: meadow

        x: 14
        y: 62
        width: parent.width - 28
        height: 170
        radius: 22

        AssetThumbnail {
            objectName: "TroopThumb"
            anchors.fill: parent
            anchors.margins: 8
        }
    }
    Badge {
        objectName: "Lvl"

        x: 6
        y: meadow.y + meadow.height - height + 10
        visible: text !== ""
        size: 26
    }
    Plate {
        objectName: "CostBar"

        x: 14
        y: meadow.y + meadow.height + 12
        width: parent.width - 28
        height: 84
        tone: Theme.side
        color: tone.middle
        depth: 6

        PriceTag {
            objectName: "Amount"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: icon ? 0 : -size * 0.7
            size: 36
            icon: ""
        }
    }
    IconButton {
        objectName: "InfoButton"
        anchors.right: parent.right
        anchors.rightMargin: -14
        y: 40
        implicitWidth: 88
        tone: Theme.navigate
        icon: "info"
    }
    IconButton {
        objectName: "ChangeSkin"
        x: -14
        y: 40
        implicitWidth: 88
        tone: Theme.violet
        icon: "paint"
    }
    Rectangle {
        objectName: "Shade"
        property alias text: gate.text

        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: card.radius
        color: "#b32a2046"
        visible: false

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            source: "lock"
            size: 110
        }
        Caption {
            id: gate

            anchors.horizontalCenter: parent.horizontalCenter
            y: 220
            width: Math.min(implicitWidth, parent.width - 24)
            size: 34
        }
    }
    // Over the card rather than its picture, so that the figment's name stays readable.
    GuideArrow {
        objectName: "Arrow"
        size: 84
    }
}
