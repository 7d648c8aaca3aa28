import QtQuick
import QtQuick.Layouts
import Kit

PictureDialog {
    property bool saved: false

    z: 1
    tone: saved ? Theme.confirm : Theme.close
    picture: saved ? "right" : "offline"

    Item {
        Layout.fillWidth: true
        implicitHeight: retry.height

        Button {
            id: retry

            objectName: "OKButton"
            anchors.centerIn: parent
            tone: Theme.gold
            icon: "retry"
        }

        ConfirmButton {
            id: done

            objectName: "CloseButton"
            anchors.centerIn: parent
            visible: false
            text: "Keep Playing"
        }

        Spinner {
            anchors.centerIn: parent
            visible: !retry.visible && !done.visible
        }
    }
}
