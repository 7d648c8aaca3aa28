import QtQuick
import Kit

TitleCard {
    // Over the boot scene and the sign-in view, which are made beneath it while the greeting shows.
    z: 1000

    Caption {
        objectName: "Greeting"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.belowLogo
        text: "Read, and your world grows!"
        size: 60
    }
}
