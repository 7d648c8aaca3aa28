import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/rewards"

// The player's letters, newest first, with the open one beside them and its reward to claim.
Item {
    anchors.fill: parent

    Dialog {
        title: "Mailbox"
        icon: "mail"
        panelWidth: 1640
        panelHeight: 900
        padding: 36

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 28

            Rectangle {
                Layout.preferredWidth: 600
                Layout.fillHeight: true
                radius: Theme.radius
                color: Theme.paper.middle

                ScrollView {
                    id: list

                    objectName: "Entries"
                    anchors.fill: parent
                    anchors.margins: 14

                    Column {
                        width: list.innerWidth
                        spacing: 12
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radius
                color: "white"
                border.color: Theme.paper.dark
                border.width: Theme.outline

                Label {
                    objectName: "Placeholder"
                    anchors.centerIn: parent
                    width: parent.width - 80
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    size: 34
                    text: "Loading messages..."
                }
                ColumnLayout {
                    objectName: "Content"
                    anchors.fill: parent
                    anchors.margins: 30
                    spacing: 20
                    visible: false

                    Label {
                        objectName: "MessageTitle"
                        Layout.fillWidth: true
                        size: 44
                        wrapMode: Text.WordWrap
                    }
                    ScrollView {
                        id: page

                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ReadingText {
                            objectName: "MessageBody"
                            width: page.innerWidth
                            wrapMode: Text.WordWrap
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        ConfirmButton {
                            objectName: "Claim"
                            icon: "gift"
                            text: "CLAIM REWARD"
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        CancelButton {
                            objectName: "Delete"
                            icon: "close"
                            text: "Delete"
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 20

            Button {
                objectName: "MarkAllRead"
                icon: "check"
                text: "Mark all read"
            }
            Item {
                Layout.fillWidth: true
            }
            ConfirmButton {
                objectName: "ClaimAll"
                icon: "gift"
                text: "Claim all"
            }
            CancelButton {
                objectName: "DeleteAllClaimed"
                icon: "close"
                text: "Delete claimed"
            }
        }
    }

    // Said when a message that still holds a reward would be deleted.
    Item {
        objectName: "Notice"
        anchors.fill: parent
        visible: false

        Shade {
        }
        Panel {
            anchors.centerIn: parent
            width: 900
            height: 380

            ReadingText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                width: parent.width - 100
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "This message still holds a reward. Claim it before you delete the message."
            }
            ConfirmButton {
                objectName: "NoticeOk"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 40
                icon: "check"
                text: "OK"
            }
        }
    }

    // The rewards just claimed, one card after another.
    Item {
        objectName: "RewardPopup"
        anchors.fill: parent
        visible: false

        Shade {
        }
        Panel {
            objectName: "RewardPanel"
            anchors.centerIn: parent
            width: 700
            height: 600

            Label {
                objectName: "RewardText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: parent.width - 80
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                size: 40
            }
            AssetCard {
                objectName: "RewardCard"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 20
                scale: 1.3
            }
            ConfirmButton {
                objectName: "RewardNext"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 36
                icon: "check"
                text: "OK"
            }
        }
    }
}
