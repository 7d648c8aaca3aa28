import QtQuick
import QtQuick.Layouts
import Kit
import "../login"

FormPanel {
    title: "Where Do You Play?"
    icon: "egg"

    RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "playing-at-home-button"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 350
            stacked: true
            tone: Theme.gold
            icon: "home"
            iconSize: 220
            size: 42
            text: "At Home"
        }

        Button {
            objectName: "use-classcode-button"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 350
            stacked: true
            tone: Theme.aqua
            icon: "school"
            iconSize: 220
            size: 42
            text: "With My Class"
        }
    }

    Button {
        objectName: "back-button"
        Layout.preferredWidth: 240
        icon: "arrow-left"
        text: "Back"
    }
}
