import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/thumbnails"

Item {
    anchors.fill: parent

    RowLayout {
        anchors.fill: parent
        spacing: 32

        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.fillHeight: true
            spacing: 20

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 380
                radius: Theme.radius
                color: Theme.navigate.light
                border.color: Theme.ink
                border.width: Theme.outline

                AvatarThumb {
                    objectName: "Avatar"
                    anchors.fill: parent
                    anchors.margins: 20
                }
            }
            Button {
                objectName: "AccountButton"
                Layout.fillWidth: true
                icon: "person"
                text: "My Account"
            }
            Button {
                objectName: "GradeButton"
                Layout.fillWidth: true
                tone: Theme.confirm
                icon: "book"
                text: "My Grade"
            }
            Button {
                objectName: "JoinClassButton"
                Layout.fillWidth: true
                tone: Theme.gold
                icon: "school"
                text: "Join a Class"
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            ColumnLayout {
                objectName: "SeasonProgress"
                Layout.fillWidth: true
                spacing: 16

                RowLayout {
                    spacing: 20

                    IconButton {
                        objectName: "btnSeasonIcon"
                        icon: "amulet"
                        tone: Theme.violet
                    }
                    ColumnLayout {
                        Layout.fillWidth: true

                        Label {
                            objectName: "SeasonName"
                            size: Theme.titleText
                        }
                        Label {
                            objectName: "SeasonTimeLeft"
                            color: Theme.softInk
                        }
                    }
                }
                RowLayout {
                    spacing: 16

                    Label {
                        objectName: "textCurrentTier"
                    }
                    Bar {
                        objectName: "SeasonProgressController"
                        Layout.fillWidth: true
                        tone: Theme.violet
                    }
                    Label {
                        objectName: "textNextTier"
                    }
                }
                GridLayout {
                    columns: 2
                    columnSpacing: 24
                    rowSpacing: 8

                    Label {
                        text: "Amulets for the season:"
                    }
                    Label {
                        objectName: "NextTierAmulets"
                    }
                    Label {
                        text: "Amulets so far:"
                    }
                    Label {
                        objectName: "TotalAmulets"
                    }
                    Label {
                        text: "Tiers reached:"
                    }
                    Label {
                        objectName: "TotalTierProgress"
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }

            // Joining a class by its code.
            Rectangle {
                objectName: "UpdateClassPrompt"
                Layout.fillWidth: true
                implicitHeight: 330
                radius: Theme.radius
                color: Theme.gold.light
                border.color: Theme.gold.dark
                border.width: Theme.outline
                visible: false

                ColumnLayout {
                    objectName: "UpdateSubmit"
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 14

                    Label {
                        text: "Type the class code from your teacher:"
                    }
                    Field {
                        objectName: "UpdateClassField"
                        Layout.fillWidth: true
                        icon: "school"
                        maximumLength: 6
                        placeholder: "Class code"
                    }
                    Label {
                        objectName: "UpdateClassErrorText"
                        Layout.fillWidth: true
                        color: Theme.close.dark
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 32

                        CancelButton {
                            objectName: "UpdateCancel"
                            text: "Cancel"
                        }
                        ConfirmButton {
                            objectName: "UpdateConfirm"
                            icon: "check"
                            text: "Join"
                        }
                    }
                }
                ColumnLayout {
                    objectName: "UpdateSuccess"
                    anchors.centerIn: parent
                    spacing: 20

                    Caption {
                        Layout.alignment: Qt.AlignHCenter
                        text: "You joined the class!"
                    }
                    ConfirmButton {
                        objectName: "UpdateDone"
                        Layout.alignment: Qt.AlignHCenter
                        icon: "check"
                        text: "OK"
                    }
                }
            }
        }
    }
}
