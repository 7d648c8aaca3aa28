import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Something new!"
    icon: "info"
    closable: false

    ReadingText {
        objectName: "Content"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    ConfirmButton {
        objectName: "Continue"
        Layout.alignment: Qt.AlignHCenter
        text: "Got it!"
    }
}
