import QtQuick
import Kit

Item {
    id: thumb

    property bool loading: false

    implicitWidth: 200
    implicitHeight: 200

    Item {
        anchors.fill: parent
        opacity: thumb.loading ? 0 : 1

        SkeletonView {
            objectName: "AvatarBody"
            anchors.fill: parent
        }
        SkeletonView {
            objectName: "AvatarHead"
            anchors.fill: parent
        }
        SkeletonView {
            objectName: "AvatarArm"
            anchors.fill: parent
        }
    }
    Spinner {
        anchors.centerIn: parent
        size: Math.min(96, thumb.width / 2)
        visible: thumb.loading
    }
}
