import QtQuick
import Kit

Item {
    anchors.fill: parent

    Card {
        id: toast

        property bool isOpen: false
        property real slid: isOpen ? 1 : 0

        objectName: "Toast"
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the bar at the top of the base.
        y: slid * (height + 170) - height
        width: 780
        height: Math.max(200, words.height + 56)
        radius: 44
        visible: slid > 0
        enabled: isOpen
        color: Theme.paper.light
        edge: Theme.gold.middle

        Behavior on slid  {
            NumberAnimation {
                duration: 320
                easing.type: toast.isOpen ? Easing.OutBack : Easing.InQuad
            }
        }

        Picture {
            anchors.centerIn: picture
            source: "rays"
            size: 184
        }

        Picture {
            id: picture

            objectName: "Picture"
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            size: 148
        }

        Column {
            id: words

            x: 208
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 32

            Label {
                objectName: "Title"
                width: parent.width
                size: 40
                color: Theme.violet.dark
            }

            ReadingText {
                objectName: "Description"
                width: parent.width
                size: 34
            }
        }
    }
}
