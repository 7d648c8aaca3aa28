import QtQuick
import Kit
import "../../hud/thumbnails"

// A pet in the pets window's list: its picture and name, and its level or its price.
Card {
    id: card

    property bool owned: false

    width: 260
    height: 330

    AssetThumbnail {
        objectName: "AssetThumbnail"
        x: 20
        y: 16
        width: parent.width - 40
        height: 190
    }
    Caption {
        objectName: "Name"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 212
        size: 34
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 264
        spacing: 16
        visible: card.owned

        Label {
            objectName: "CurrentLvl"
            size: 28
        }
        Label {
            objectName: "CurrentEvo"
            size: 28
            color: Theme.violet.dark
        }
    }
    PriceTag {
        objectName: "RArozCost"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262
        icon: "vuviro"
        size: 32
        visible: false
    }
}
