import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/forms"
import "../login"

FormPanel {
    title: "Welcome!"
    icon: "sparkle"
    spacing: 16

    Plate {
        Layout.fillWidth: true
        implicitHeight: 226
        tone: Theme.gold

        ReadingText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            size: 40
            text: "This is your username:"
        }

        ReadingText {
            objectName: "username"
            x: 24
            y: 68
            width: parent.width - 2 * x
            height: 136
            horizontalAlignment: Text.AlignHCenter
            size: 100
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
        }
    }

    RowLayout {
        spacing: Theme.gap

        Picture {
            source: "pencil"
            size: 104
        }

        ReadingText {
            Layout.fillWidth: true
            size: 40
            text: "Write it down! You need it, and your password, to come back tomorrow."
        }
    }

    PasswordField {
        objectName: "password"
        Layout.fillWidth: true
        interactable: false
    }

    ConfirmButton {
        objectName: "lets-play-btn"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 460
        Layout.preferredHeight: 120
        Layout.topMargin: 8
        icon: "play"
        size: 48
        text: "Let's Play!"
    }
}
