import QtQuick
import QtQuick.Layouts
import Kit
import "../login"
import "../../core/forms"

// Four steps: a name, a password, a grade, and the new account.
FormPanel {
    id: wizard

    title: "New Player"
    icon: "egg"
    tone: Theme.gold

    ColumnLayout {
        objectName: "NameForm"
        Layout.fillWidth: true
        spacing: 18

        Advice {
            figment: "violet"
            text: "What is your first name, and the first letter of your last name?"
        }
        RowLayout {
            spacing: 16

            Field {
                objectName: "FirstNameInput"
                Layout.fillWidth: true
                icon: "person"
                placeholder: "First name"
            }
            Field {
                objectName: "LastNameInput"
                Layout.preferredWidth: 220
                maximumLength: 1
                placeholder: "Initial"
            }
        }
    }
    ColumnLayout {
        objectName: "PasswordForm"
        Layout.fillWidth: true
        spacing: 18
        visible: false

        Advice {
            figment: "green"
            text: "Choose a password of five letters or more, without spaces."
        }
        PasswordField {
            objectName: "PasswordInput"
            Layout.fillWidth: true
            placeholder: "Password"
        }
        PasswordField {
            objectName: "ConfirmPasswordInput"
            Layout.fillWidth: true
            placeholder: "Password again"
        }
    }
    ColumnLayout {
        objectName: "GradeForm"
        Layout.fillWidth: true
        spacing: 18
        visible: false

        Advice {
            figment: "orange"
            text: "Which grade are you in?"
        }
        RowLayout {
            objectName: "GradeButtons"
            Layout.alignment: Qt.AlignHCenter
            spacing: 14

            Repeater {
                model: ["1", "2", "3", "4", "5", "6"]

                Card {
                    objectName: "grade" + modelData
                    Layout.preferredWidth: 128
                    Layout.preferredHeight: 150
                    text: modelData

                    Caption {
                        anchors.centerIn: parent
                        size: 72
                        text: modelData === "6" ? "6+" : modelData
                    }
                }
            }
        }
    }
    ColumnLayout {
        objectName: "AccountInfo"
        Layout.fillWidth: true
        spacing: 18
        visible: false

        Advice {
            figment: "orange"
            text: "Welcome! Write these down, and sign in with them next time:"
        }
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 2
            columnSpacing: 24
            rowSpacing: 14

            Label {
                text: "Username:"
            }
            Badge {
                objectName: "AccountUser"
                size: 48
            }
            Label {
                text: "Password:"
            }
            Label {
                objectName: "AccountPass"
                size: 48
            }
        }
        ConfirmButton {
            objectName: "letsPlay"
            Layout.alignment: Qt.AlignHCenter
            icon: "play"
            text: "Sign In"
        }
    }
    RowLayout {
        Button {
            objectName: "BackBtn"
            icon: "arrow-left"
            text: "Back"
        }
        Item {
            Layout.fillWidth: true
        }
        Spinner {
            objectName: "signingUp"
            visible: false
            size: 72
        }
        ConfirmButton {
            objectName: "NextBtn"
            icon: "arrow-right"
            text: "Next"
        }
    }
}
