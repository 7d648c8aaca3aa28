import QtQuick
import Kit
import "../../hud/help"
import "../../hud/overlay"
import "../../hud/thumbnails"

// A hero or pet on a card, in gold. Once the hero is placed, a hero with a spell turns the card into its spell.
Card {
    id: card

    width: 250
    height: 340
    color: !usable ? Theme.stone.light : selected ? Theme.navigate.light : Theme.gold.light
    edge: !usable ? Theme.stone.dark : selected ? Theme.navigate.dark : Theme.gold.dark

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
    Item {
        objectName: "HeroContent"
        anchors.fill: parent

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
        Picture {
            objectName: "HeroType"
            anchors.right: meadow.right
            y: meadow.y + 4
            size: 56
        }
        Picture {
            objectName: "SpellIcon"
            anchors.right: meadow.right
            y: meadow.y + meadow.height - size - 4
            size: 56
            visible: false
        }
    }
    Item {
        objectName: "HeroSpellContent"
        anchors.fill: parent
        visible: false

        Picture {
            objectName: "SpellIcon2"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            size: 150
            visible: false
        }
    }
    Badge {
        objectName: "Lvl"
        x: 6
        y: 200
        visible: text !== ""
        size: 26
    }
    Plate {
        objectName: "CostBar"

        x: 14
        y: 244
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
        icon: "info"
        visible: false
    }
    IconButton {
        objectName: "ChangeSkin"
        x: -14
        y: 40
        implicitWidth: 88
        icon: "paint"
        visible: false
    }
    Rectangle {
        objectName: "Shade"
        property string text

        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: card.radius
        color: "#b32a2046"
        visible: false
    }
    Item {
        y: 62
        width: parent.width
        height: 170

        GuideArrow {
            objectName: "Arrow"
        }
    }
}
