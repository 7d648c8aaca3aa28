import QtQuick
import Kit
import "../../hud/thumbnails"

// A building or figment of a friend's haven, with its level; greyed when the friend has none.
Plate {
    implicitWidth: 150
    implicitHeight: 170

    Rectangle {
        objectName: "GreyBG"
        anchors.fill: parent
        radius: Theme.radius - 4
        color: Theme.stone.middle
        visible: false
    }
    AssetThumbnail {
        objectName: "AssetThumb"
        anchors.fill: parent
        anchors.margins: 12
        anchors.bottomMargin: 44
    }
    Label {
        objectName: "Level"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        size: 28
    }
}
