import QtQuick
import QtQuick.Layouts
import Kit

// The foot of a registration form: back, a star for each of the steps that are done, and on.
RowLayout {
    id: row

    property int step
    property bool waiting: false
    property alias confirmText: confirm.text

    Layout.topMargin: 8

    Button {
        objectName: "back-button"
        Layout.preferredWidth: 240
        icon: "arrow-left"
        text: "Back"
    }

    Item {
        Layout.fillWidth: true

        Row {
            anchors.centerIn: parent
            visible: !row.waiting
            spacing: 8

            Repeater {
                model: 4

                Picture {
                    source: index < row.step ? "star" : "star-empty"
                    size: 56
                }
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: row.waiting
            size: 72
        }
    }

    ConfirmButton {
        id: confirm

        objectName: "confirm-btn"
        Layout.preferredWidth: 240
        icon: "arrow-right"
        text: "Next"
    }
}
