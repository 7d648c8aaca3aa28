import QtQuick
import QtQuick.Layouts
import Kit

PictureDialog {
    title: "Having Fun?"
    picture: "star"
    message: "Ask a grown-up to help you rate Quillhaven!"

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 2 * Theme.gap

        CancelButton {
            objectName: "No"
            text: "Not Now"
        }

        ConfirmButton {
            objectName: "Yes"
            icon: "star"
            text: "Rate It"
        }
    }
}
