import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/thumbnails"

// The friends page of the player menu: friends, requests, classmates, and inviting by username.
Item {
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        RowLayout {
            spacing: 14

            Tab {
                objectName: "FriendsBtn"
                icon: "friends"
                text: "Friends"
            }
            Tab {
                objectName: "RequestsBtn"
                icon: "mail"
                text: "Requests"
            }
            Tab {
                objectName: "ClassmatesBtn"
                icon: "school"
                text: "Class"
            }
            Item {
                Layout.fillWidth: true
            }
            ConfirmButton {
                objectName: "InviteBtn"
                icon: "plus"
                text: "Invite"
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radius
            color: Theme.paper.middle

            ScrollView {
                id: items

                objectName: "ItemsContainer"
                anchors.fill: parent
                anchors.margins: 16

                Grid {
                    width: items.innerWidth
                    columns: Math.max(1, Math.floor((items.innerWidth + 16) / 416))
                    spacing: 16
                }
            }
            Label {
                objectName: "Message"
                anchors.centerIn: parent
                width: parent.width - 80
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                size: 34
                visible: false
            }
            Spinner {
                objectName: "Loading"
                anchors.centerIn: parent
                visible: false
            }
        }
    }

    Item {
        objectName: "InviteWindow"
        anchors.fill: parent
        visible: false

        Shade {
        }
        Panel {
            anchors.centerIn: parent
            width: 900
            height: 420

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                text: "Type the username of the player to invite."
                size: 34
            }
            Field {
                objectName: "InputField"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 120
                width: 640
                icon: "person"
                maximumLength: 40
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 40
                spacing: 24

                CancelButton {
                    objectName: "CloseInvite"
                    icon: "close"
                    text: "Cancel"
                }
                ConfirmButton {
                    objectName: "SendInvite"
                    icon: "check"
                    text: "Send"
                }
            }
        }
    }

    Item {
        objectName: "FriendPopup"
        anchors.fill: parent
        visible: false

        Shade {
        }
        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 1240)
            height: Math.min(parent.height - 20, 780)

            Label {
                objectName: "PopupUsername"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                size: 44
            }
            CloseButton {
                objectName: "ClosePopup"
                x: parent.width - width - 12
                y: 12
            }
            Plate {
                x: 30
                y: 96
                width: 300
                height: parent.height - 240
                tone: Theme.grass

                AvatarThumb {
                    objectName: "FullAvatar"
                    anchors.fill: parent
                    anchors.margins: 16
                }
            }
            ColumnLayout {
                x: 360
                y: 96
                width: parent.width - x - 30
                height: parent.height - 240
                spacing: 14

                Row {
                    objectName: "Stats"
                    spacing: 36

                    Row {
                        spacing: 8

                        Picture {
                            source: "shard"
                            size: 48
                        }
                        Label {
                            objectName: "StatShards"
                            size: 34
                        }
                    }
                    Row {
                        spacing: 8

                        Picture {
                            source: "zodev"
                            size: 48
                        }
                        Label {
                            objectName: "ZodevNum"
                            size: 34
                        }
                    }
                    Row {
                        spacing: 8

                        Picture {
                            source: "ridiravurev"
                            size: 48
                        }
                        Label {
                            objectName: "RidiravurevNum"
                            size: 34
                        }
                    }
                }
                Label {
                    objectName: "ProfileMessage"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    size: 30
                }
                ScrollView {
                    id: levels

                    objectName: "LevelItems"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Flow {
                        width: levels.innerWidth
                        spacing: 12
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30
                spacing: 24

                CancelButton {
                    objectName: "RemoveBtn"
                    icon: "close"
                    text: "Remove"
                }
                ConfirmButton {
                    objectName: "AcceptBtn"
                    icon: "check"
                    text: "Accept"
                }
            }
        }
    }
}
