import QtQuick
import Kit
import "../../hud/boost"
import "../../hud/thumbnails"

// One kind of figment in the queue: how many, the room they take, and the answers until all of them have hatched. A
// row beyond the army's room is covered until room is made.
Plate {
    width: 236
    height: parent ? parent.height : 200
    depth: 6

    AssetThumbnail {
        objectName: "TroopThumb"
        x: 10
        y: 8
        width: parent.width - 20
        height: parent.height - 108
    }
    Caption {
        objectName: "CountText"
        x: 12
        y: 6
        size: 36
    }
    Caption {
        objectName: "HousingSpaceText"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 8
        size: 30
        color: Theme.aqua.light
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
    Item {
        objectName: "ProgressPanel"
        x: 10
        y: parent.height - 100
        width: parent.width - 20
        height: 90

        TimeValue {
            objectName: "TimeText"
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            size: 34
        }
        IconButton {
            objectName: "RemoveButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 88
            tone: Theme.close
            icon: "minus"
        }
    }
}
