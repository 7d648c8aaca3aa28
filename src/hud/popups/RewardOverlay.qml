import QtQuick
import Kit
import "../rewards"
import "../thumbnails"

Item {
    anchors.fill: parent
    visible: false
    z: 100

    Curtain {
    }
    Sunburst {
        size: 820
    }
    AssetThumbnail {
        objectName: "Thumbnail"
        anchors.centerIn: parent
        width: 420
        height: 420
    }
    Caption {
        objectName: "Text"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -430
        width: Math.min(implicitWidth, 1700)
        size: 60
    }
    Caption {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 440
        text: "Tap to go on"
        size: 44
    }
    Pressable {
        objectName: "Next"
        anchors.fill: parent
    }
}
