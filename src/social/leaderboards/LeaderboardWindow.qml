import QtQuick
import QtQuick.Layouts
import Kit

// The fortnight's boards of children and of classes, the player's own place, and the prizes.
Item {
    anchors.fill: parent

    Dialog {
        title: "Leaderboard"
        icon: "trophy"
        panelWidth: 1720
        panelHeight: 920
        padding: 36

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 28

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 16

                RowLayout {
                    spacing: 14

                    Tab {
                        objectName: "StudentButton"
                        icon: "person"
                        text: "Readers"
                    }
                    Tab {
                        objectName: "ClassButton"
                        icon: "school"
                        text: "Classes"
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Picture {
                        source: "calendar"
                        size: 48
                    }
                    Label {
                        objectName: "PeriodText"
                        size: 30
                        text: "This fortnight"
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: Theme.radius
                    color: Theme.paper.middle

                    ScrollView {
                        id: list

                        objectName: "Rows"
                        anchors.fill: parent
                        anchors.margins: 14
                        visible: !loading.visible

                        Column {
                            width: list.innerWidth
                            spacing: 10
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
                        id: loading

                        objectName: "LoadingOverlay"
                        anchors.centerIn: parent
                    }
                }
                LeaderboardRow {
                    objectName: "YourPosition"
                    Layout.fillWidth: true
                    kind: "player"
                }
            }
            Plate {
                Layout.preferredWidth: 440
                Layout.fillHeight: true

                Column {
                    anchors.fill: parent
                    anchors.margins: 26
                    spacing: 18

                    Label {
                        text: "Prizes"
                        size: 40
                    }
                    Repeater {
                        model: 4

                        Row {
                            spacing: 14

                            Badge {
                                anchors.verticalCenter: parent.verticalCenter
                                text: index + 1
                            }
                            Picture {
                                objectName: "Reward" + (index + 1) + "Image"
                                source: "vuviro"
                                size: 64
                            }
                            Label {
                                objectName: "Reward" + (index + 1) + "Name"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 240
                                wrapMode: Text.WordWrap
                                size: 28
                            }
                        }
                    }
                    Label {
                        objectName: "RewardAmount"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        size: 28
                    }
                }
            }
        }
    }

    // Said once when a new fortnight has begun since the player last looked.
    Item {
        objectName: "Ended"
        anchors.fill: parent
        visible: false

        Shade {
        }
        Panel {
            anchors.centerIn: parent
            width: 900
            height: 420

            CloseButton {
                objectName: "EndedClose"
                x: parent.width - width - 12
                y: 12
            }
            ReadingText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: parent.width - 120
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "The last leaderboard has ended! A new one has begun. Prizes are in the winners' mailboxes."
            }
            ConfirmButton {
                objectName: "EndedClaim"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 40
                icon: "check"
                text: "OK"
            }
        }
    }
}
