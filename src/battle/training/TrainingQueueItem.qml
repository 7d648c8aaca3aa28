import QtQuick
import Kit
import "../../hud/boost"
import "../../hud/thumbnails"

// One kind of figment in the queue: how many, the room they take, and the answers until all have hatched. A row
// beyond the army's room is covered until room is made.
Plate {
    width: 200
    height: parent ? parent.height : 200
    depth: 6

    AssetThumbnail {
        objectName: "TroopThumb"
        x: 10
        y: 8
        width: parent.width - 20
        height: parent.height - 86
    }
    Caption {
        objectName: "CountText"
        x: 12
        y: 8
        size: 36
    }
    Caption {
        objectName: "HousingSpaceText"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: parent.height - 128
        size: 28
        color: Theme.aqua.light
    }
    Item {
        objectName: "ProgressPanel"
        x: 10
        y: parent.height - 82
        width: parent.width - 20
        height: 66

        TimeValue {
            objectName: "TimeText"
            anchors.centerIn: parent
            size: 34
        }
    }
    Rectangle {
        objectName: "InactiveCover"
        anchors.fill: parent
        anchors.bottomMargin: 6
        radius: Theme.radius
        color: "#b32a2046"
        visible: false

        Caption {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 16)
            text: "No room"
            size: 30
        }
    }
    IconButton {
        objectName: "RemoveButton"
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 4
        implicitWidth: 88
        tone: Theme.close
        icon: "minus"
    }
}
