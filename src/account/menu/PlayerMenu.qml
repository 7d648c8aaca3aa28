import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/widgets"

// It slides in from the left, where the avatar plate is.
Item {
    id: menu

    anchors.fill: parent

    Shade {
    }
    Panel {
        id: panel

        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(1500, parent.width - 48)
        height: 960

        NumberAnimation on x  {
            from: -panel.width
            to: 24
            duration: 260
            easing.type: Easing.OutCubic
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 32
            anchors.rightMargin: 150
            spacing: 20

            RowLayout {
                spacing: 14

                MenuTab {
                    objectName: "HomeBtn"
                    Layout.fillWidth: true
                    icon: "home"
                    text: "Me"
                }
                MenuTab {
                    objectName: "FriendsListBtn"
                    Layout.fillWidth: true
                    icon: "friends"
                    text: "Friends"
                }
                MenuTab {
                    objectName: "SeasonBtn"
                    Layout.fillWidth: true
                    icon: "amulet"
                    text: "Season"
                }
                MenuTab {
                    objectName: "ObjectivesBtn"
                    Layout.fillWidth: true
                    icon: "challenge"
                    text: "Challenges"
                }
                MenuTab {
                    objectName: "LoginChallengeBtn"
                    Layout.fillWidth: true
                    icon: "calendar"
                    text: "Daily Gifts"
                }
                MenuTab {
                    objectName: "ChronicleBtn"
                    Layout.fillWidth: true
                    icon: "book"
                    text: "News"
                }
            }
            Item {
                objectName: "PageContainer"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        CloseButton {
            objectName: "Close"
            x: parent.width - width - 16
            y: 16
        }
    }
}
