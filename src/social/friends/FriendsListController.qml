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
            id: popup

            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 1240)
            height: Math.min(parent.height - 20, 780)

            Label {
                objectName: "PopupUsername"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: parent.width - 280
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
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
                height: parent.height - 230
                tone: Theme.grass

                AvatarThumb {
                    objectName: "FullAvatar"
                    anchors.fill: parent
                    anchors.margins: 16
                    // Room for a tall hat.
                    anchors.topMargin: Math.max(60, parent.height * 0.18)
                }
            }
            Item {
                id: views

                x: 360
                y: 96
                width: parent.width - x - 30
                height: parent.height - 230

                Label {
                    objectName: "ProfileMessage"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    size: 32
                }
                RowLayout {
                    objectName: "ProfileTabs"
                    // Clear of the close button above the right end.
                    width: parent.width - 84
                    spacing: 12

                    Tab {
                        objectName: "StatsBtn"
                        Layout.fillWidth: true
                        icon: "star"
                        text: "Stats"
                        size: 28
                        iconSize: 44
                    }
                    Tab {
                        objectName: "TroopsBtn"
                        Layout.fillWidth: true
                        icon: "figment"
                        text: "Figments"
                        size: 28
                        iconSize: 44
                    }
                    Tab {
                        objectName: "BuildingsBtn"
                        Layout.fillWidth: true
                        icon: "tower"
                        text: "Buildings"
                        size: 28
                        iconSize: 44
                    }
                    Tab {
                        objectName: "RewardsBtn"
                        Layout.fillWidth: true
                        icon: "gift"
                        text: "Rewards"
                        size: 28
                        iconSize: 44
                    }
                }
                Item {
                    id: view

                    y: Theme.touch + 20
                    width: parent.width
                    height: parent.height - y

                    Item {
                        objectName: "StatsLayout"
                        anchors.fill: parent
                        visible: false

                        Row {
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
                        Row {
                            id: looks

                            y: 72
                            spacing: 12

                            Repeater {
                                model: [{
                                        "name": "AvaHead",
                                        "caption": "Head"
                                    }, {
                                        "name": "AvaCostume",
                                        "caption": "Costume"
                                    }, {
                                        "name": "AvaDance",
                                        "caption": "Dance"
                                    }]

                                Plate {
                                    width: Math.min(170, (view.width - 380) / 3)
                                    height: width + 40
                                    tone: Theme.stone

                                    AvatarThumb {
                                        objectName: modelData.name
                                        anchors.fill: parent
                                        anchors.margins: 8
                                        anchors.topMargin: 24
                                        anchors.bottomMargin: 44
                                    }
                                    Label {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        anchors.bottom: parent.bottom
                                        anchors.bottomMargin: 6
                                        text: modelData.caption
                                        size: 26
                                    }
                                }
                            }
                        }
                        Item {
                            objectName: "AvaMessageContainer"
                            x: looks.width + 20
                            y: 60
                            width: parent.width - x
                            height: Math.min(parent.height - y, 240)

                            MessageBubble {
                                objectName: "AvaMessage"
                                anchors.fill: parent
                            }
                        }
                        Item {
                            objectName: "AvaEmojiMessageContainer"
                            x: looks.width + 20
                            y: 60
                            width: parent.width - x
                            height: Math.min(parent.height - y, 240)
                            visible: false

                            MessageBubble {
                                objectName: "AvaEmojiMessage"
                                anchors.fill: parent
                                anchors.rightMargin: 70
                            }
                            Picture {
                                objectName: "MessageEmojiSprite"
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                size: 96
                            }
                        }
                    }
                    ScrollView {
                        id: troops

                        objectName: "TroopsLayout"
                        anchors.fill: parent
                        visible: false

                        Flow {
                            width: troops.innerWidth
                            spacing: 12
                        }
                    }
                    ScrollView {
                        id: buildings

                        objectName: "BuildingsLayout"
                        anchors.fill: parent
                        visible: false

                        Flow {
                            width: buildings.innerWidth
                            spacing: 12
                        }
                    }
                    Item {
                        objectName: "RewardsLayout"
                        anchors.fill: parent
                        visible: false

                        ScrollView {
                            id: rewards

                            objectName: "RewardItems"
                            anchors.fill: parent

                            Flow {
                                width: rewards.innerWidth
                                spacing: 12
                            }
                        }
                        Label {
                            objectName: "RewardsMessage"
                            anchors.centerIn: parent
                            width: parent.width - 40
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            size: 32
                        }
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
                    objectName: "AddFriendBtn"
                    icon: "plus"
                    text: "Add Friend"
                }
                ConfirmButton {
                    objectName: "AcceptBtn"
                    icon: "check"
                    text: "Accept"
                }
                ConfirmButton {
                    objectName: "ChallengeBtn"
                    icon: "challenge"
                    text: "Challenge"
                }
                Row {
                    objectName: "ShieldBlocker"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    visible: false

                    Picture {
                        source: "shield"
                        size: 56
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Shielded for now"
                        size: 28
                    }
                }
            }
        }
    }
}
