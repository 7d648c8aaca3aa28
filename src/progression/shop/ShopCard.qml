import QtQuick
import Kit
import "../../hud/boost"
import "../../hud/overlay"
import "../../hud/thumbnails"

// A building or a pet, as tall as its shelf. A `note` says why it cannot be had, and takes the place of the price.
Card {
    id: card
    property string about
    property string note
    // How much the player is short of the price, if at all.
    property string lacking
    property bool locked: false
    property bool owned: false
    readonly property color plenty: "#ffeb04"
    readonly property color scarce: Theme.close.light

    // When five do not hold them all, the sixth peeps in.
    width: parent && parent.children.length > 5 ? 290 : 322
    height: parent ? parent.height : 0
    color: note ? Theme.stone.light : hovered && usable ? Theme.gold.light : "white"
    edge: note ? Theme.stone.dark : Theme.paper.dark

    Label {
        x: 12
        y: 8
        width: parent.width - 24
        height: 88
        text: card.text
        size: 32
        lineHeight: 0.9
        horizontalAlignment: Text.AlignHCenter
    }
    Showcase {
        id: showcase
        anchors {
            fill: parent
            margins: 12
            topMargin: 98
            bottomMargin: 232
        }
        sky: card.locked ? "#ddd5ee" : "#bfe9ff"
        ground: card.locked ? Theme.stone : Theme.grass

        AssetThumbnail {
            objectName: "Thumbnail"
            anchors {
                fill: parent
                margins: 10
                topMargin: 36
            }
            scale: card.hovered && !card.note ? 1.06 : 1
            Behavior on scale  {
                NumberAnimation {
                    duration: 160
                    easing.type: Easing.OutBack
                }
            }
        }
        Picture {
            anchors {
                right: parent.right
                bottom: parent.bottom
                margins: 4
            }
            source: "lock"
            size: 92
            visible: card.locked
        }
        Pressable {
            objectName: "About"
            anchors.right: parent.right
            width: 88
            height: 88
            visible: false
            scale: down ? 0.9 : 1

            Picture {
                anchors.centerIn: parent
                source: "info"
                size: 68
            }
        }
    }
    Item {
        id: facts
        anchors {
            left: showcase.left
            right: showcase.right
            top: showcase.bottom
        }
        height: 96

        Column {
            id: amount
            objectName: "Amount"
            property string text

            x: card.note ? (parent.width - width) / 2 : 10
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            spacing: -6

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Built"
                size: 26
                color: Theme.softInk
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: parent.text
                // A long count ("160 / 200") leaves room for the build time beside it.
                size: parent.text.length > 7 ? 28 : 36
                color: card.note ? card.scarce : card.plenty
            }
        }
        TimeValue {
            objectName: "BuildTime"
            anchors {
                right: parent.right
                rightMargin: 10
                verticalCenter: parent.verticalCenter
            }
            visible: false
        }
        Label {
            anchors.fill: parent
            anchors.bottomMargin: -20
            visible: !card.note
            text: card.about
            size: 26
            lineHeight: 0.9
            color: Theme.softInk
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
    Plate {
        anchors {
            left: showcase.left
            right: showcase.right
            bottom: parent.bottom
            bottomMargin: 12
        }
        height: 104
        visible: !card.note
        tone: card.owned || !price.affordable ? Theme.side : Theme.confirm
        color: tone.middle
        depth: card.owned ? 0 : 8

        PriceTag {
            id: price
            objectName: "Price"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: icon ? 0 : -size * 0.7
            anchors.verticalCenterOffset: affordable ? 0 : -14
            affordable: !card.lacking
            size: affordable ? 44 : 38
            color: card.owned ? Theme.confirm.light : affordable ? card.plenty : card.scarce
        }
        Label {
            objectName: "Lacking"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
                bottomMargin: 6
            }
            visible: card.lacking !== ""
            text: "Need " + card.lacking + " more"
            size: 26
            color: "white"
        }
    }
    Label {
        objectName: "Note"
        anchors {
            left: showcase.left
            right: showcase.right
            bottom: parent.bottom
            bottomMargin: 12
        }
        anchors.top: amount.visible ? facts.bottom : facts.top
        text: card.note
        size: 28
        lineHeight: 0.92
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        anchors {
            fill: showcase
            topMargin: 110
        }

        GuideArrow {
            objectName: "Arrow"
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -8
        visible: !card.usable
        radius: card.radius
        color: Theme.paper.light
        opacity: 0.55
    }
}
