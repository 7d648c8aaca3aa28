import QtQuick
import Kit
import "../../hud/thumbnails"

// One figment in the list of those that can be made stronger: its level, room in the army, and the price of the next
// level, or a lock until the lab is high enough.
Card {
    id: row

    width: parent ? parent.width : 600
    height: 150

    Rectangle {
        x: 14
        y: 12
        width: 124
        height: 118
        radius: 20
        color: "#dff4ff"
        border.color: Theme.ink
        border.width: Theme.outline

        AssetThumbnail {
            objectName: "Thumbnail"
            anchors.fill: parent
            anchors.margins: 6
        }
    }
    Label {
        objectName: "NameText"
        x: 156
        y: 14
        width: 220
        size: 36
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
    Label {
        objectName: "LevelText"
        x: 156
        y: 70
        size: 30
        color: Theme.softInk
    }
    Row {
        objectName: "HousingRow"
        x: 260
        y: 70
        spacing: 4

        Picture {
            source: "figment"
            size: 40
        }
        Label {
            objectName: "HousingSpaceText"
            anchors.verticalCenter: parent.verticalCenter
            size: 30
            color: Theme.softInk
        }
    }
    Plate {
        objectName: "UpgradeCostContainer"
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -4
        width: 210
        height: 90
        tone: Theme.side
        color: tone.middle
        depth: 6

        PriceTag {
            objectName: "UpgradeCost"
            anchors.centerIn: parent
            icon: "ridiravurev"
            size: 32
        }
    }
    Row {
        objectName: "LockContainer"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        visible: false

        Picture {
            source: "lock"
            size: 70
        }
        Label {
            objectName: "LockText"
            anchors.verticalCenter: parent.verticalCenter
            size: 30
            color: Theme.softInk
        }
    }
}
