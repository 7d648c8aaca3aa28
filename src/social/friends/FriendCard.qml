import QtQuick
import Kit
import "../../hud/thumbnails"

// One friend, request or classmate: the avatar, the username and the shards.
Card {
    implicitWidth: 400
    implicitHeight: 150

    Rectangle {
        objectName: "PendingBG"
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.radius - 6
        color: Theme.stone.light
        visible: false
    }
    AvatarThumb {
        objectName: "AvaThumb"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        // Lower, with room above for a tall hat.
        anchors.verticalCenterOffset: 12
        width: 130
        height: 110
    }
    Column {
        x: 150
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 16
        spacing: 6

        Label {
            objectName: "Username"
            width: parent.width
            size: 32
            elide: Text.ElideRight
        }
        Row {
            spacing: 8

            Picture {
                source: "shard"
                size: 40
            }
            Label {
                objectName: "NumShards"
                size: 30
            }
        }
    }
}
