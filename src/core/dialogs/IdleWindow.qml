import QtQuick
import QtQuick.Layouts
import Kit

PictureDialog {
    // Above the clouds: a session can expire while the base is loading behind them.
    z: 4
    title: "See You Soon!"
    picture: "moon"

    ConfirmButton {
        objectName: "OK"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 300
        text: "OK"
    }
}
