import QtQuick
import Kit
import "../../hud/thumbnails"

// One evolution of a pet: what it looks like, and the levels at which it has that look.
Plate {
    width: 290
    height: 430
    color: "white"
    depth: 8

    Rectangle {
        objectName: "GrayBG"
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.radius - 6
        color: Theme.stone.light
        visible: false
    }
    Caption {
        objectName: "EvolutionNum"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        size: 32
    }
    AssetThumbnail {
        objectName: "AssetThumb"
        x: 20
        y: 70
        width: parent.width - 40
        height: 260
    }
    Label {
        objectName: "Levels"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        size: 30
    }
    Picture {
        objectName: "Lock"
        anchors.centerIn: parent
        source: "lock"
        size: 110
        visible: false
    }
    Label {
        objectName: "ComingSoon"
        anchors.centerIn: parent
        text: "Coming soon"
        visible: false
    }
}
