import QtQuick
import Kit
import "../hud/thumbnails"

// The guide speaks from a box along the bottom of the screen, and the base stays free above it.
Item {
    anchors.fill: parent

    Item {
        id: box

        objectName: "DialogBox"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 1500)
        height: 330

        Plate {
            anchors.fill: parent
            anchors.topMargin: 40
            tone: Theme.paper
        }
        Pressable {
            objectName: "Advance"
            anchors.fill: parent
        }
        Plate {
            id: frame

            x: Theme.gap
            y: 0
            width: 250
            height: 250
            tone: Theme.aqua
            radius: 125
            depth: 8

            AvatarThumb {
                objectName: "Portrait"

                anchors.fill: parent
                anchors.margins: 12
            }
        }
        Plate {
            anchors.horizontalCenter: frame.horizontalCenter
            y: frame.height - 40
            width: Math.max(200, speaker.implicitWidth + 2 * Theme.gap)
            height: 72
            radius: 24
            depth: 6
            tone: Theme.violet
            color: tone.middle

            Caption {
                id: speaker

                objectName: "Speaker"
                anchors.centerIn: parent
                size: Theme.bodyText
            }
        }
        ReadingText {
            objectName: "DialogText"
            anchors.left: frame.right
            anchors.leftMargin: Theme.gap * 2
            anchors.right: next.left
            anchors.rightMargin: Theme.gap
            anchors.top: parent.top
            anchors.topMargin: 40 + Theme.gap * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap * 2
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink
        }
        Picture {
            id: next

            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap * 2
            source: "arrow-right"
            size: 72
        }
    }
}
