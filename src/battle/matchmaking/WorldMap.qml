import QtQuick
import QtQuick.Layouts
import Kit

// The campaign's levels in rows of four, with the badges earned over all of them.
ColumnLayout {
    spacing: 12

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 10

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            source: "medal"
            size: 56
        }
        Label {
            objectName: "BadgesEarned"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    ScrollView {
        id: view

        Layout.fillWidth: true
        Layout.fillHeight: true

        Grid {
            objectName: "LevelButtons"
            width: view.innerWidth
            columns: 4
            spacing: 20
        }
    }
}
