import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/forms"
import "../login"

FormPanel {
    title: "Set Your Password"
    icon: "key"

    Advice {
        text: "Pick a secret word with 5 or more letters. Type it two times."
    }

    PasswordField {
        objectName: "new-password"
        Layout.fillWidth: true
        placeholder: "Enter Your Password"
    }

    PasswordField {
        objectName: "confirm-password"
        Layout.fillWidth: true
        placeholder: "Enter Your Password Again"
    }

    StepButtons {
        step: 3
    }
}
