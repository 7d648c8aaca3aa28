import QtQuick
import QtQuick.Layouts
import Kit

// The older board: every player by shards, fifty at a time, and the player's class.
Dialog {
    title: "Leaderboard"
    icon: "trophy"
    panelWidth: 1300
    panelHeight: 920
    padding: 36

    RowLayout {
        spacing: 14

        Tab {
            objectName: "FullButton"
            icon: "world"
            text: "Top Players"
        }
        Tab {
            objectName: "ClassButton"
            icon: "school"
            text: "My Class"
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radius
        color: Theme.paper.middle

        ScrollView {
            id: list

            anchors.fill: parent
            anchors.margins: 14

            Column {
                width: list.innerWidth
                spacing: 10

                Column {
                    objectName: "ViewPort"
                    width: parent.width
                    spacing: 10
                }
                Button {
                    objectName: "MoreButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "arrow-down"
                    text: "More"
                    visible: false
                }
            }
        }
        Label {
            objectName: "NoClass"
            anchors.centerIn: parent
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            size: 34
            visible: false
        }
        Spinner {
            objectName: "LoadingOverlay"
            anchors.centerIn: parent
            visible: false
        }
    }
}
