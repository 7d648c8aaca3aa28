import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Are you sure?"
    icon: "help"
    closable: false

    ReadingText {
        objectName: "Question"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }
    Field {
        objectName: "Input"
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 48

        CancelButton {
            objectName: "No"
            text: "No"
        }
        ConfirmButton {
            objectName: "Yes"
            text: "Yes"
        }
    }
}
