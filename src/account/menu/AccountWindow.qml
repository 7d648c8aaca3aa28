import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/forms"

Dialog {
    title: "My Account"
    icon: "person"
    panelWidth: 1100

    Label {
        objectName: "username1"
        Layout.alignment: Qt.AlignHCenter
        size: Theme.titleText
    }
    Label {
        objectName: "username2"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "You sign in with the username "
    }
    Label {
        objectName: "classCode"
        Layout.alignment: Qt.AlignHCenter
        color: Theme.softInk
    }
    Label {
        objectName: "passwordUpdated"
        Layout.alignment: Qt.AlignHCenter
        color: Theme.confirm.dark
    }
    Button {
        objectName: "ShowResetPassword"
        Layout.alignment: Qt.AlignHCenter
        icon: "key"
        text: "Change Password"
    }
    ColumnLayout {
        objectName: "ResetPassword"
        Layout.fillWidth: true
        spacing: 16
        visible: false

        PasswordField {
            objectName: "pass1"
            Layout.fillWidth: true
            placeholder: "New password"
        }
        PasswordField {
            objectName: "pass2"
            Layout.fillWidth: true
            placeholder: "New password again"
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 40

            CancelButton {
                objectName: "CancelResetPassword"
                text: "Cancel"
            }
            ConfirmButton {
                objectName: "ConfirmResetPassword"
                icon: "check"
                text: "Change"
            }
        }
    }
}
