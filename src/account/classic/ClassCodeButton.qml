import QtQuick
import Kit

Card {
    implicitWidth: 900
    implicitHeight: Theme.touch

    Label {
        objectName: "ButtonText"
        anchors.centerIn: parent
        size: 40
    }
}
