import QtQuick
import Kit
import "../core/boot"

// Lies behind all the windows of a run, and shows the wait for each of them.
Shade {
    Item {
        id: waiting

        objectName: "Waiting"
        anchors.fill: parent

        // A question usually comes at once, and then this should not flash.
        NumberAnimation on opacity  {
            from: 0
            to: 1
            duration: 600
            easing.type: Easing.InQuint
            running: waiting.visible
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            HoppingFigments {
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Finding your story..."
                size: Theme.titleText
            }
            CancelButton {
                objectName: "GiveUp"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Not now"
            }
        }
    }
}
