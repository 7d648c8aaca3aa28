import QtQuick
import Kit
import "../thumbnails"

// A reward on a card in the colour of its tier. Give it a width; it reads from about 240 up.
Card {
    id: tile

    property int tier: 0
    property bool showName: true
    property bool showDescription: true
    readonly property Tone tone: Theme.tiers[tier]
    readonly property real unit: Math.max(0.8, Math.min(1.4, width / 340))
    readonly property alias name: thumb.name
    readonly property alias description: thumb.description

    implicitWidth: 340
    implicitHeight: width * 1.15
    color: tone.light
    edge: tone.dark

    Rectangle {
        anchors.centerIn: thumb
        width: Math.min(thumb.width, thumb.height) * 1.05
        height: width
        radius: width / 2
        color: "white"
        opacity: 0.45
    }
    SkeletonView {
        objectName: "RewardGlow"
        anchors.centerIn: thumb
        size: Math.min(tile.width, tile.height) * 0.9
        visible: false
    }
    AssetThumbnail {
        id: thumb

        objectName: "RewardThumb"
        anchors.fill: parent
        anchors.margins: 26 * tile.unit
        anchors.topMargin: 34 * tile.unit
        anchors.bottomMargin: (plate.visible ? plate.height + 22 : 26) + (price.height ? price.height * 0.5 : 0)
    }
    Picture {
        x: 10
        y: 10
        size: 52 * tile.unit
        source: "tier-" + tile.tier
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 10
        spacing: 4

        Picture {
            objectName: "HeroType"
            size: 52 * tile.unit
            visible: false
        }
        Picture {
            objectName: "SpellType"
            size: 52 * tile.unit
            visible: false
        }
    }
    Column {
        objectName: "HeroProgress"

        property bool head: false
        property bool body: false

        x: 10
        y: 16 + 52 * tile.unit
        visible: false

        Picture {
            source: "person"
            size: 44 * tile.unit
            grey: !parent.head
            opacity: grey ? 0.5 : 1
        }
        Picture {
            source: "costume"
            size: 44 * tile.unit
            grey: !parent.body
            opacity: grey ? 0.5 : 1
        }
    }
    Rectangle {
        id: plate

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: words.height + 16
        visible: tile.showName && (thumb.name !== "" || thumb.description !== "")
        radius: 20
        color: Theme.paper.light
        border.color: Theme.ink
        border.width: 3

        Column {
            id: words

            anchors.centerIn: parent
            width: parent.width - 16

            Label {
                objectName: "ItemName"
                width: parent.width
                text: thumb.name || thumb.description
                size: Math.max(26, 30 * tile.unit)
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                visible: tile.showDescription && thumb.name !== "" && text !== ""
                text: thumb.description
                size: 26
                color: Theme.softInk
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Column {
        id: price

        anchors.right: parent.right
        anchors.rightMargin: 20
        y: (plate.visible ? plate.y : parent.height - 8) - height - 2

        PriceTag {
            objectName: "CountInfo"
            size: 40 * tile.unit
            visible: false
        }
        PriceTag {
            objectName: "CoinInfo"
            size: 40 * tile.unit
            visible: false
        }
    }
}
