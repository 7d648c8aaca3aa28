import QtQuick
import QtQuick.Layouts
import Kit
import "../login"

FormPanel {
    title: "Who Are You?"
    icon: "person"

    Advice {
        figment: "orange"
        text: "Type your first name. Then type the first letter of your last name."
    }

    Field {
        objectName: "input-firstname"
        Layout.fillWidth: true
        icon: "person"
        maximumLength: 40
        placeholder: "Enter Your First Name"
    }

    Field {
        objectName: "input-initial"
        Layout.fillWidth: true
        icon: "pencil"
        maximumLength: 1
        placeholder: "Enter Your Last Name Initial"
    }

    StepButtons {
        step: 2
    }
}
