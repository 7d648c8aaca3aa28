import QtQuick
import Kit
import "../../hud/thumbnails"

// The defender slides in from the left, the attacker from the right; neither takes taps from the battle.
Item {
    id: intro

    property bool defenderOpen: false
    property bool attackerOpen: false

    component Opponent: Plate {
        id: plate

        property bool open: false
        property bool fromLeft: true
        property alias name: name
        property alias bubble: bubble
        property alias avatar: avatar
        property alias message: message
        property alias emoji: emoji

        y: 300
        width: 620
        height: 420
        x: fromLeft ? (open ? 40 : -width - 40) : (open ? intro.width - width - 40 : intro.width + 40)
        color: Theme.side.middle
        edge: Theme.side.dark

        Behavior on x  {
            NumberAnimation {
                duration: 450
                easing.type: Easing.OutBack
            }
        }

        AvatarThumb {
            id: avatar

            x: plate.fromLeft ? 20 : parent.width - width - 20
            y: 90
            width: 300
            height: 300
        }
        Caption {
            id: name

            x: 24
            y: 18
            width: parent.width - 48
            horizontalAlignment: plate.fromLeft ? Text.AlignLeft : Text.AlignRight
            size: 40
        }
        Item {
            id: bubble

            x: plate.fromLeft ? 300 : 20
            y: 90
            width: 300
            height: 260

            MessageBubble {
                id: message

                anchors.fill: parent
            }
            Picture {
                id: emoji

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                size: 90
            }
        }
    }

    anchors.fill: parent

    Opponent {
        open: intro.defenderOpen
        fromLeft: true
        name.objectName: "DefenderName"
        bubble.objectName: "DefenderMessageContainer"
        message.objectName: "DefenderMsg"
        emoji.objectName: "DefenderEmoijSprite"
        avatar.objectName: "Defender"
    }
    Opponent {
        open: intro.attackerOpen
        fromLeft: false
        name.objectName: "ExplorerName"
        bubble.objectName: "AttackerMessageContainer"
        message.objectName: "AttackerMsg"
        emoji.objectName: "AttackerEmoijSprite"
        avatar.objectName: "Explorer"
    }
}
