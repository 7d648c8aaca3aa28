import QtQuick
import Kit
import "../../hud/thumbnails"

// One reward of a season tier: the bonus track's or the standard one's. `cardState` is normal, locked, claimable or
// claimed. Only its claim button can be pressed.
Plate {
    id: card

    property string cardState: "normal"
    property color tierColor: Theme.paper.middle
    property bool last: false
    property bool bonus: false

    width: 228
    height: 212
    depth: 8
    color: cardState === "locked" ? Theme.stone.light : "white"
    edge: Theme.paper.dark

    Rectangle {
        objectName: "TierBackground"
        x: 8
        y: 8
        width: parent.width - 16
        height: 136
        radius: Theme.radius - 8
        color: card.tierColor
        opacity: 0.55
        visible: card.cardState !== "locked"
    }
    Rectangle {
        objectName: "ClaimableBackground"
        anchors.fill: parent
        anchors.margins: 4
        radius: Theme.radius - 4
        color: "transparent"
        border.color: Theme.gold.middle
        border.width: 6
        visible: card.cardState === "claimable" || card.cardState === "claimed"
    }
    AssetThumbnail {
        objectName: "Thumb"
        // Wide enough for a taunt's words in its bubble.
        x: 14
        y: 14
        width: parent.width - 28
        height: 118
        visible: false
    }
    // A picture that is wider than the card is fitted in proportion by the card.
    Picture {
        objectName: "RewardImage"
        x: (parent.width - width) / 2
        y: 8 + (136 - height) / 2
        width: 100
        height: 100
        visible: false
    }
    Caption {
        objectName: "Quantity"
        x: parent.width - width - 14
        y: 8
        size: 34
        visible: false
    }
    Picture {
        objectName: "Lock"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        source: "lock"
        size: 80
        visible: false
    }
    Badge {
        objectName: "FreeBadge"
        x: 8
        y: -14
        color: card.bonus ? Theme.violet.light : Theme.gold.middle
        text: card.bonus ? "BONUS" : "FREE"
        size: 26
        visible: false
    }
    Label {
        objectName: "LockedDate"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        size: 26
        color: Theme.softInk
        visible: false
    }
    Label {
        objectName: "Name"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 138
        width: parent.width - 20
        height: 68
        horizontalAlignment: Text.AlignHCenter
        size: 26
        maximumLineCount: 2
        elide: Text.ElideRight
        visible: card.cardState === "normal"
    }
    ConfirmButton {
        objectName: "Claim"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 12
        width: parent.width - 24
        height: 64
        icon: "gift"
        iconSize: 44
        text: "CLAIM"
        size: 30
        visible: false
    }
    Picture {
        objectName: "ClaimedCheck"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 8
        source: "check"
        size: 76
        visible: false
    }
}
