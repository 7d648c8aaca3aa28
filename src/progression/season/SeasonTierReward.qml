import QtQuick
import Kit
import "../../hud/thumbnails"

// A reward in a column of the season pass. A tap shows it large.
Card {
    width: 210
    height: 180

    AssetThumbnail {
        objectName: "AssetThumb"
        anchors.fill: parent
        anchors.margins: 16
    }
    Picture {
        objectName: "Lock"
        x: parent.width - width - 6
        y: 6
        source: "lock"
        size: 56
        visible: false
    }
    Label {
        objectName: "ComingSoonText"
        anchors.centerIn: parent
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        size: 28
    }
}
