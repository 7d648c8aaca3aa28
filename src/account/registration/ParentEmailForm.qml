import QtQuick
import QtQuick.Layouts
import Kit
import "../login"

FormPanel {
    title: "Playing at Home"
    icon: "home"

    Advice {
        figment: "green"
        text: "Find a grown-up!\nAsk them to type their email here."
    }

    Field {
        objectName: "input-parent-email"
        Layout.fillWidth: true
        icon: "mail"
        placeholder: "Enter Your Parent's Email"
    }

    StepButtons {
        step: 1
    }
}
