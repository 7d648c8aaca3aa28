import QtQuick
import QtQuick.Layouts
import Kit

// A sum for grown-ups before anything that leaves the game.
Dialog {
    title: "Ask a Grown-Up"
    icon: "lock"
    tone: Theme.violet
    closable: false
    panelWidth: 980

    ReadingText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "This part is for grown-ups. Please ask one to help!"
    }
    Caption {
        objectName: "Question"
        Layout.alignment: Qt.AlignHCenter
        size: 64
    }
    GridLayout {
        objectName: "answer-buttons"
        Layout.alignment: Qt.AlignHCenter
        columns: 4
        rowSpacing: 20
        columnSpacing: 20

        Button {
            objectName: "answer-1"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "1"
        }
        Button {
            objectName: "answer-2"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "2"
        }
        Button {
            objectName: "answer-3"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "3"
        }
        Button {
            objectName: "answer-4"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "4"
        }
        Button {
            objectName: "answer-5"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "5"
        }
        Button {
            objectName: "answer-6"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "6"
        }
        Button {
            objectName: "answer-7"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "7"
        }
        Button {
            objectName: "answer-8"
            Layout.preferredWidth: 180
            Layout.preferredHeight: 120
            tone: Theme.gold
            size: 56
            text: "8"
        }
    }
    CancelButton {
        objectName: "GateClose"
        Layout.alignment: Qt.AlignHCenter
        icon: "back"
        text: "Back"
    }
}
