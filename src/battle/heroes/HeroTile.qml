import QtQuick
import Kit
import "../../hud/thumbnails"

// A hero or pet on the colour of its tier, with its gem, type, spell and level. An incomplete hero shows the pieces
// that are owned; an empty battle slot shows a plus, and a locked one a lock.
Card {
    id: tile

    property int tier: 0
    property bool locked: false

    width: 190
    height: 230
    color: Theme.tiers[Math.max(0, Math.min(4, tile.tier))].light
    edge: Theme.tiers[Math.max(0, Math.min(4, tile.tier))].dark

    AssetThumbnail {
        objectName: "AssetThumb"
        anchors.fill: parent
        anchors.margins: 14
        anchors.bottomMargin: 22
    }
    Picture {
        objectName: "TierGem"
        x: 8
        y: 8
        size: tile.width * 0.24
    }
    Picture {
        objectName: "HeroType"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8
        size: tile.width * 0.24
    }
    Picture {
        objectName: "SpellType"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 12 + tile.width * 0.24
        size: tile.width * 0.24
    }
    Badge {
        objectName: "LvlText"
        x: 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        visible: text !== ""
        size: 26
    }
    Pressable {
        objectName: "Progress"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 96
        height: 56

        Rectangle {
            anchors.fill: parent
            radius: 26
            color: Theme.paper.light
            border.color: Theme.ink
            border.width: Theme.outline
        }
        Row {
            anchors.centerIn: parent
            spacing: 2

            Picture {
                objectName: "Head"
                source: "person"
                size: 42
            }
            Picture {
                objectName: "Body"
                source: "costume"
                size: 42
            }
        }
    }
    Rectangle {
        objectName: "Cover"
        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: tile.radius
        color: Theme.stone.light
        border.color: Theme.ink
        border.width: Theme.outline
        visible: false

        Picture {
            anchors.centerIn: parent
            source: tile.locked ? "lock" : "plus"
            size: Math.min(parent.width, parent.height) * 0.5
        }
    }
    Rectangle {
        objectName: "LockCover"
        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: tile.radius
        color: "#b32a2046"
        visible: false
    }
    Badge {
        objectName: "Notif"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -14
        size: 26
        visible: false
    }
}
