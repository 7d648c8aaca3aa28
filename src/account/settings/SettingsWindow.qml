import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/forms"
import "../../core/widgets"

Item {
    anchors.fill: parent

    Dialog {
        id: window

        title: "Settings"
        icon: "settings"
        panelWidth: 1500
        padding: 40

        RowLayout {
            objectName: "CustomRadioButtonGroup"
            spacing: 16

            MenuTab {
                objectName: "MyAccountButton"
                Layout.fillWidth: true
                text: "My Account"
                icon: "person"
            }
            MenuTab {
                objectName: "ClassButton"
                Layout.fillWidth: true
                text: "Class"
                icon: "school"
            }
            MenuTab {
                objectName: "SupportButton"
                Layout.fillWidth: true
                text: "Help"
                icon: "help"
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 500
            radius: Theme.radius
            color: Theme.paper.middle
            border.color: Theme.paper.dark
            border.width: Theme.outline

            // My account: who the child is, and a new password.
            ColumnLayout {
                objectName: "AccountView"
                anchors.fill: parent
                anchors.margins: 32
                spacing: 20

                ColumnLayout {
                    objectName: "AccountInfoContainer"
                    spacing: 20

                    Label {
                        objectName: "UsernameLabel"
                        size: Theme.bodyText
                    }
                    Label {
                        objectName: "ClasscodeLabel"
                        size: Theme.bodyText
                    }
                    Label {
                        objectName: "ClassNicknameLabel"
                        size: Theme.bodyText
                    }
                    Button {
                        objectName: "ResetPwButton"
                        Layout.topMargin: 20
                        icon: "key"
                        text: "Change Password"
                    }
                }
                ColumnLayout {
                    objectName: "ResetPwContainer"
                    visible: false
                    spacing: 14

                    ColumnLayout {
                        objectName: "PwFieldsContainer"
                        spacing: 14

                        PasswordField {
                            objectName: "CurrentPwTextField"
                            Layout.fillWidth: true
                            placeholder: "Current password"
                        }
                        RowLayout {
                            spacing: 16

                            PasswordField {
                                objectName: "PwTextField"
                                Layout.fillWidth: true
                                placeholder: "New password"
                            }
                            PasswordField {
                                objectName: "PwTextFieldConfirm"
                                Layout.fillWidth: true
                                placeholder: "New password again"
                            }
                        }
                        Label {
                            objectName: "IncorrectPWText"
                            Layout.fillWidth: true
                            color: Theme.close.dark
                            wrapMode: Text.WordWrap
                            visible: false
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 40

                            CancelButton {
                                objectName: "CancelPwButton"
                                text: "Cancel"
                            }
                            ConfirmButton {
                                objectName: "SubmitPwButton"
                                icon: "check"
                                text: "Change"
                            }
                        }
                    }
                    ColumnLayout {
                        objectName: "PwSuccessContainer"
                        visible: false
                        spacing: 24

                        Caption {
                            Layout.alignment: Qt.AlignHCenter
                            text: "Your password has been changed!"
                        }
                        ConfirmButton {
                            objectName: "ContinuePwButton"
                            Layout.alignment: Qt.AlignHCenter
                            icon: "check"
                            text: "OK"
                        }
                    }
                }
            }

            // Class: joining one by its code.
            ColumnLayout {
                objectName: "ClassView"
                anchors.fill: parent
                anchors.margins: 32
                spacing: 24

                ColumnLayout {
                    objectName: "RedeemCodeContainer"
                    spacing: 24

                    ReadingText {
                        Layout.fillWidth: true
                        text: "Has your teacher given you a class code? Type it here to join the class."
                    }
                    Field {
                        objectName: "CodeTextField"
                        Layout.fillWidth: true
                        icon: "school"
                        placeholder: "Class code"
                    }
                    Label {
                        objectName: "OopsText"
                        Layout.fillWidth: true
                        color: Theme.close.dark
                        wrapMode: Text.WordWrap
                        text: "Oops! That class code did not work. Check it and try again."
                        visible: false
                    }
                    ConfirmButton {
                        objectName: "ConfirmCodeButton"
                        Layout.alignment: Qt.AlignHCenter
                        icon: "check"
                        text: "Join"
                    }
                }
                ColumnLayout {
                    objectName: "CongratsContainer"
                    visible: false
                    spacing: 24

                    Caption {
                        Layout.alignment: Qt.AlignHCenter
                        text: "Welcome to your new class!"
                    }
                    ConfirmButton {
                        objectName: "ContinueButton"
                        Layout.alignment: Qt.AlignHCenter
                        icon: "check"
                        text: "OK"
                    }
                }
            }

            // Help, and the pages for grown-ups.
            GridLayout {
                objectName: "SupportView"
                anchors.fill: parent
                anchors.margins: 32

                ColumnLayout {
                    objectName: "SupportContainer"
                    Layout.fillWidth: true
                    spacing: 18

                    Button {
                        objectName: "helpButton"
                        Layout.fillWidth: true
                        icon: "help"
                        text: "How to Play"
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        rowSpacing: 18
                        columnSpacing: 18

                        Button {
                            objectName: "tandcButton"
                            Layout.fillWidth: true
                            tone: Theme.side
                            icon: "book"
                            text: "Terms of Use"
                        }
                        Button {
                            objectName: "ppolicyButton"
                            Layout.fillWidth: true
                            tone: Theme.side
                            icon: "lock"
                            text: "Privacy"
                        }
                        Button {
                            objectName: "givefeedbackButton"
                            Layout.fillWidth: true
                            tone: Theme.side
                            icon: "mail"
                            text: "Give Feedback"
                        }
                        Button {
                            objectName: "deleteAccButton"
                            Layout.fillWidth: true
                            tone: Theme.close
                            icon: "warning"
                            text: "Delete Account"
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: 40

            SlideToggle {
                objectName: "MusicBtn"
                text: "Music"
            }
            SlideToggle {
                objectName: "SoundBtn"
                text: "Sounds"
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "LogoutButton"
                tone: Theme.close
                icon: "exit"
                text: "Log Out"
            }
        }
    }

    Item {
        objectName: "LogoutPopupBg"
        anchors.fill: parent
        visible: false
        z: 10

        Dialog {
            title: "Log Out?"
            icon: "exit"
            closable: false
            panelWidth: 900

            ReadingText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Do you want to log out? Your haven is saved."
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 48

                CancelButton {
                    objectName: "CancelLogoutButton"
                    text: "Stay"
                }
                ConfirmButton {
                    objectName: "ConfirmLogoutButton"
                    icon: "exit"
                    text: "Log Out"
                }
            }
        }
    }
    Item {
        objectName: "AlertPopupContainer"
        anchors.fill: parent
        visible: false
        z: 11

        Dialog {
            objectName: "AlertPopup"
            icon: "info"
            closable: false
            panelWidth: 1000

            ReadingText {
                objectName: "AlertMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
            }
            ConfirmButton {
                objectName: "OkButton"
                Layout.alignment: Qt.AlignHCenter
                text: "OK"
            }
        }
    }
    ParentGate {
        objectName: "ParentalGateContainer"
        z: 12
    }
}
