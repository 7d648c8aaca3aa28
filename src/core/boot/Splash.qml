import QtQuick
import Kit

TitleCard {
    Caption {
        objectName: "Greeting"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.belowLogo
        text: "Read, and your world grows!"
        size: 60
    }
}
