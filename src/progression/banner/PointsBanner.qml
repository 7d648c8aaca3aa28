import QtQuick
import Kit

// Drops in between the player's plate and the resource bars. It takes no taps.
Item {
    anchors.fill: parent
    z: -1

    Plate {
        id: banner
        objectName: "Banner"
        property bool open: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: open ? 28 : -height - 30
        width: 660
        height: 132
        visible: y > -height - 30
        radius: 44
        tone: Theme.violet
        color: tone.middle

        Behavior on y  {
            NumberAnimation {
                duration: 450
                easing.type: Easing.OutBack
            }
        }
        Picture {
            anchors.centerIn: trophy
            source: "rays"
            size: 190
            NumberAnimation on rotation  {
                from: 0
                to: 360
                duration: 9000
                loops: Animation.Infinite
                running: banner.visible
            }
        }
        Picture {
            id: trophy
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            source: "trophy"
            size: 120
        }
        Caption {
            objectName: "AchievementName"
            x: 140
            anchors.verticalCenter: parent.verticalCenter
            width: points.x - x - 16
            size: 38
        }
        Caption {
            id: points
            objectName: "AchievementPoints"
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            size: 52
            color: Theme.gold.middle
        }
    }
}
