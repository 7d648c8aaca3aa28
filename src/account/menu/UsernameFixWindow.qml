import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Your New Username"
    icon: "person"
    closable: false
    panelWidth: 1200

    ColumnLayout {
        objectName: "step01"
        Layout.fillWidth: true
        spacing: 24

        Label {
            objectName: "textOldUserName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            words: " "
        }
        Badge {
            objectName: "textUsername"
            size: 48
            Layout.alignment: Qt.AlignHCenter
        }
        ConfirmButton {
            objectName: "btnGotIt"
            Layout.alignment: Qt.AlignHCenter
            icon: "check"
            text: "Got It!"
        }
    }
    ColumnLayout {
        objectName: "step02"
        Layout.fillWidth: true
        spacing: 24
        visible: false

        ReadingText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Type your new username, so that you know it next time:"
        }
        Field {
            objectName: "inputFieldUsername"
            Layout.fillWidth: true
            icon: "person"
            placeholder: "Your new username"
        }
        ConfirmButton {
            objectName: "btnCheckUsername"
            Layout.alignment: Qt.AlignHCenter
            icon: "check"
            text: "Check"
        }
    }
    ColumnLayout {
        objectName: "stepSuccess"
        Layout.fillWidth: true
        spacing: 24
        visible: false

        ReadingText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "That's right! Next time, sign in with:"
        }
        Badge {
            objectName: "textUsernameSuccess"
            size: 48
            Layout.alignment: Qt.AlignHCenter
        }
        ConfirmButton {
            objectName: "btnDone"
            Layout.alignment: Qt.AlignHCenter
            icon: "play"
            text: "Done"
        }
    }
    ColumnLayout {
        objectName: "stepFail"
        Layout.fillWidth: true
        spacing: 24
        visible: false

        ReadingText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Not quite. Look closely at every letter of your username:"
        }
        Badge {
            objectName: "textUsernameAgain"
            size: 48
            Layout.alignment: Qt.AlignHCenter
        }
        Button {
            objectName: "btnCheckUsernameAgain"
            Layout.alignment: Qt.AlignHCenter
            icon: "retry"
            text: "Try Again"
        }
    }
}
