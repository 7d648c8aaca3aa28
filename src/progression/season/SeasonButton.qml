import QtQuick
import Kit
import "../../hud/overlay"
import "../../hud/thumbnails"

// The HUD's season button: the reward of the next tier to claim or to reach, and the amulets towards it.
HudButton {
    id: button

    property bool completed: false

    icon: ""
    text: ""
    implicitHeight: 190

    AssetThumbnail {
        objectName: "RewardThumb"
        x: 14
        y: 12
        width: parent.width - 28
        height: 100
        visible: false
    }
    AvatarThumb {
        objectName: "AvatarThumb"
        x: 14
        y: 12
        width: parent.width - 28
        height: 100
        visible: false
    }
    Item {
        objectName: "GraphicParent"
        x: 14
        y: 12
        width: parent.width - 28
        height: 100
        visible: false

        SkeletonView {
            objectName: "Graphic"
            anchors.fill: parent
        }
    }
    MessageBubble {
        objectName: "MessageThumb"
        x: 8
        y: 6
        width: parent.width - 16
        height: 108
        visible: false
    }
    // Sized by the button: a picture wider than this is fitted in proportion.
    Picture {
        objectName: "DefaultReward"
        x: (parent.width - width) / 2
        y: 12 + (100 - height) / 2
        width: 100
        height: 100
        visible: false
    }
    Caption {
        objectName: "Quantity"
        x: parent.width - width - 10
        y: 82
        size: 28
        visible: false
    }
    Rectangle {
        objectName: "ProgressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        width: parent.width - 20
        height: 46
        radius: height / 2
        color: Theme.side.dark

        Label {
            objectName: "QuestionsAmount"
            anchors.centerIn: parent
            color: "white"
            size: 28
        }
    }
    Plate {
        objectName: "ClaimButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: parent.width - 16
        height: 52
        tone: Theme.confirm
        color: tone.middle
        depth: 5
        visible: button.completed

        Caption {
            anchors.centerIn: parent
            text: "CLAIM!"
            size: 28
        }
    }
}
