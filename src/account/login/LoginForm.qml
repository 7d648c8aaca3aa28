import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/forms"

FormPanel {
    id: form

    spacing: 18

    // First, because a child's first visit begins here.
    Rectangle {
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        implicitHeight: 156
        radius: Theme.radius
        color: Theme.gold.light

        Advice {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            spacing: 16
            figment: "orange"
            text: "New here?"

            Button {
                objectName: "create-account-btn"
                Layout.preferredHeight: 120
                tone: Theme.gold
                icon: "egg"
                iconSize: 76
                size: 44
                text: "New Player"
            }
        }
    }

    Field {
        objectName: "Username"
        Layout.fillWidth: true
        icon: "person"
        placeholder: "Enter Your Brimwold Username"
    }

    PasswordField {
        objectName: "Password"
        Layout.fillWidth: true
        placeholder: "Enter Your Password"
    }

    RowLayout {
        spacing: Theme.gap

        Checkbox {
            objectName: "remember-password"
            Layout.fillWidth: true
            text: "Remember me"
        }

        Spinner {
            visible: !form.enabled
            size: 72
        }

        ConfirmButton {
            objectName: "SignIn"
            Layout.preferredWidth: 340
            Layout.preferredHeight: 112
            icon: "play"
            size: 44
            text: "Sign In"
        }
    }

    RowLayout {
        objectName: "login-providers"
        spacing: 16

        Button {
            objectName: "google-sso-btn"
            Layout.fillWidth: true
            icon: "world"
            text: "Google"
        }

        Button {
            objectName: "apple-sso-btn"
            Layout.fillWidth: true
            icon: "link"
            text: "Apple"
        }

        Button {
            objectName: "clever-sso-btn"
            Layout.fillWidth: true
            icon: "school"
            text: "Clever"
        }
    }
}
