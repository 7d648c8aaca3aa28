import QtQuick
import Kit
import "../../hud/thumbnails"

// A reward in the list of all tiers: dark until it is collected.
Plate {
    id: card

    property int tier: 0

    width: 200
    height: 250
    color: Theme.tiers[Math.max(0, Math.min(4, tier))].light
    edge: Theme.tiers[Math.max(0, Math.min(4, tier))].dark
    depth: 6

    AssetThumbnail {
        objectName: "AssetThumb"
        x: 16
        y: 12
        width: parent.width - 32
        height: 150
    }
    Picture {
        objectName: "LockedIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        source: "lock"
        size: 90
        visible: false
    }
    Label {
        objectName: "TextRewardName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 168
        width: parent.width - 16
        height: 70
        horizontalAlignment: Text.AlignHCenter
        size: 26
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Rectangle {
        objectName: "Blackout"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.ink
        opacity: 0.45
    }
}
