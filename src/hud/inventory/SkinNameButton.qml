import QtQuick
import Kit
import "../thumbnails"

Card {
    id: button

    property int tier: 0
    property bool locked: false
    property bool checked: false

    width: (parent.width - 16) / 2
    height: 140

    Rectangle {
        id: well

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 108
        height: 108
        radius: 20
        color: Theme.tiers[button.tier].light

        AssetThumbnail {
            objectName: "Thumbnail"
            anchors.fill: parent
            anchors.margins: 6
            opacity: button.locked ? 0.6 : 1
        }
    }
    Label {
        anchors.left: well.right
        anchors.right: mark.left
        anchors.leftMargin: 14
        height: parent.height
        text: button.text
        size: 30
        color: button.locked ? Theme.softInk : Theme.ink
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Item {
        id: mark

        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: button.checked || button.locked ? 56 : 0
        height: 56

        Rectangle {
            anchors.fill: parent
            visible: button.checked
            radius: 28
            color: Theme.confirm.middle
            border.color: Theme.ink
            border.width: 3
        }
        Picture {
            anchors.centerIn: parent
            source: button.checked ? "check" : button.locked ? "lock" : ""
            size: button.checked ? 40 : 52
        }
    }
}
