import QtQuick
import Kit
import "../../hud/thumbnails"

// One achievement: its picture, its name and how far the player has come. The strip on the base and the rows of the
// achievement window both use it; `menuItem` makes the wide row.
Card {
    id: card

    property bool menuItem: false
    property bool completing: false

    width: menuItem ? 1560 : 280
    height: menuItem ? 132 : 106
    selected: highlight.visible

    Rectangle {
        id: highlight

        objectName: "HighlightImg"
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.radius - 6
        color: "transparent"
        border.color: Theme.gold.middle
        border.width: 6
        visible: false
    }
    AssetThumbnail {
        id: thumb

        objectName: "Thumb"
        x: card.menuItem ? 14 : 8
        anchors.verticalCenter: parent.verticalCenter
        width: card.menuItem ? parent.height - 26 : 72
        height: width
    }
    Label {
        objectName: "Name"
        x: card.menuItem ? card.height + 2 : 86
        y: card.menuItem ? 12 : 4
        width: parent.width - x - (card.menuItem ? 330 : 10)
        height: card.menuItem ? 44 : 62
        size: card.menuItem ? Theme.smallText : 26
        maximumLineCount: card.menuItem ? 1 : 2
        // Two lines of a name on the base still leave the count below them.
        lineHeight: card.menuItem ? 0.9 : 0.85
        elide: Text.ElideRight
    }
    Label {
        objectName: "About"
        x: card.height + 2
        y: 58
        width: parent.width - x - 360
        height: parent.height - y - 10
        visible: card.menuItem
        size: 26
        color: Theme.softInk
        font.family: Theme.readingFont
        font.bold: false
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignTop
    }
    Row {
        id: count

        x: card.menuItem ? parent.width - 330 : 86
        y: card.menuItem ? (parent.height - height) / 2 : parent.height - height - 2
        spacing: 2

        Label {
            objectName: "Count"
            size: card.menuItem ? Theme.bodyText : 24
            color: Theme.navigate.dark
        }
        Label {
            objectName: "CountTotal"
            size: card.menuItem ? Theme.bodyText : 24
            color: Theme.softInk
        }
    }
    Picture {
        objectName: "StaticCheckMark"
        x: card.menuItem ? parent.width - 310 : parent.width - 80
        anchors.verticalCenter: parent.verticalCenter
        source: "check"
        size: 72
        visible: false
    }
    // A goal that has just been met is ticked over its picture, and its reward takes the place of its count, so
    // that the name still reads whole.
    Picture {
        objectName: "CheckMark"
        anchors.centerIn: thumb
        source: "check"
        size: thumb.width
        visible: false
        scale: visible ? 1 : 0

        Behavior on scale  {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutBack
            }
        }
    }
    Row {
        objectName: "RArozAddition"
        x: count.x
        anchors.bottom: count.bottom
        spacing: 6
        visible: false

        Picture {
            source: "vuviro"
            size: card.menuItem ? 56 : 34
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            text: "+5"
            size: card.menuItem ? Theme.bodyText : 26
        }
    }
    IconButton {
        objectName: "Info"
        visible: card.menuItem
        x: parent.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        width: card.menuItem ? Theme.touch : 80
        icon: "info"
        tone: Theme.navigate
    }
}
