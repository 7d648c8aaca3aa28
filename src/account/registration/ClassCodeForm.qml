import QtQuick
import QtQuick.Layouts
import Kit
import "../login"

FormPanel {
    id: form

    property bool waiting: false

    title: "Join Your Class"
    icon: "school"

    Advice {
        figment: "green"
        text: "Ask your teacher for your class code.\nIt has 6 letters or numbers."
    }

    Field {
        objectName: "input-classcode"
        Layout.fillWidth: true
        icon: "school"
        maximumLength: 6
        placeholder: "Enter Your Class Code"
    }

    StepButtons {
        step: 1
        waiting: form.waiting
    }
}
