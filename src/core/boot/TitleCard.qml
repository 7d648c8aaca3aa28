import QtQuick

// The landscape with the game's name. The splash and the loading screen share it, so that one passes into the other.
Landscape {
    id: card

    readonly property real belowLogo: logo.y + logo.height + 48

    Logo {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height / 2 - 390
    }
}
