import QtQuick
import Kit

Card {
    id: card
    width: parent.width
    height: 100
    Label {
        anchors.centerIn: parent
        text: card.text
    }
}
