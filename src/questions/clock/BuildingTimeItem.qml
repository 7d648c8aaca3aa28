import QtQuick
import Kit
import "../../hud/thumbnails"

// A builder: not hired yet, idle, or at a building site.
Plate {
    id: slot

    property bool locked: true
    property bool busy: false

    width: 224
    height: 240
    tone: locked ? Theme.stone : Theme.paper
    color: locked ? tone.light : "white"

    Picture {
        anchors.centerIn: parent
        visible: !slot.busy
        source: slot.locked ? "lock" : "builder"
        size: 120
    }
    Item {
        anchors.fill: parent
        anchors.margins: 12
        visible: slot.busy

        AssetThumbnail {
            objectName: "Asset"
            anchors.fill: parent
            anchors.bottomMargin: 52
        }
        Caption {
            objectName: "Level"
            size: Theme.smallText
        }
        Bar {
            objectName: "BuildPoints"
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
