import QtQuick
import Kit

Item {
    anchors.fill: parent

    AssetThumbnail {
        objectName: "Thumbnail"
        anchors.fill: parent
        anchors.margins: 6
    }
    Picture {
        objectName: "BonusMark"
        source: "crown"
        size: 52
        visible: false
    }
}
