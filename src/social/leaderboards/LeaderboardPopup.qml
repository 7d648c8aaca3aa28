import QtQuick
import QtQuick.Layouts
import Kit

// Tells of the leaderboard once, and leads to it.
Dialog {
    title: "Leaderboard"
    icon: "trophy"
    panelWidth: 900

    ReadingText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Win challenges to earn shards, and see how you rank among all the players and in your class!"
    }
    ConfirmButton {
        objectName: "Open"
        Layout.alignment: Qt.AlignHCenter
        icon: "trophy"
        text: "Let's see!"
    }
}
