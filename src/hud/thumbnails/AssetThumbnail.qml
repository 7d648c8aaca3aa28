import QtQuick
import Kit

// The picture of any item or reward, fitted into this item. It has no labels of its own: the layout around it binds
// those it wants to the four texts.
Item {
    property string name
    property string description
    property string quantity
    property string level

    implicitWidth: 200
    implicitHeight: 200

    SkeletonView {
        objectName: "ThumbSkeleton"
        anchors.fill: parent
    }
    Picture {
        objectName: "ThumbImage"
        anchors.fill: parent
        anchors.margins: cover ? parent.width * 0.06 : 0
        clip: cover
        visible: false

        // A landscape is cut to size, and framed like a photograph.
        Rectangle {
            anchors.fill: parent
            visible: parent.cover
            color: "transparent"
            border.color: Theme.ink
            border.width: Math.max(4, parent.width / 45)
        }
    }
    AvatarThumb {
        objectName: "ThumbAvatar"
        anchors.fill: parent
        visible: false
    }
    MessageBubble {
        objectName: "ThumbMessage"
        anchors.fill: parent
        visible: false
    }
}
