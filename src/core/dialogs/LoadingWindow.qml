import QtQuick
import Kit
import "../boot"

Shade {
    // A question usually comes at once, and then this should not flash.
    NumberAnimation on opacity  {
        from: 0.01
        to: 1
        duration: 350
        easing.type: Easing.InQuad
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
    }
}
