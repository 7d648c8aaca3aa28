import QtQuick
import Kit
import "../thumbnails"

Plate {
    implicitWidth: 180
    implicitHeight: 190

    AssetThumbnail {
        objectName: "Thumbnail"
        anchors.fill: parent
        anchors.margins: 18
    }
    Caption {
        objectName: "Quantity"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
    }
}
