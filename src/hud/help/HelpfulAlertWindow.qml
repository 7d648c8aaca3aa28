import QtQuick
import QtQuick.Layouts
import Kit
import "../thumbnails"

Dialog {
    property bool explaining: false

    panelWidth: explaining ? 1640 : 1320
    icon: explaining ? "help" : ""
    tone: explaining ? Theme.navigate : Theme.violet

    RowLayout {
        objectName: "Advice"
        visible: false
        spacing: 44

        Meadow {
            implicitWidth: 420
            implicitHeight: 440

            AssetThumbnail {
                objectName: "Building"
                anchors.fill: parent
                anchors.margins: 36
            }
            Picture {
                objectName: "Icon"
                anchors.centerIn: parent
                size: 260
            }
        }
        ColumnLayout {
            spacing: 28

            ReadingText {
                objectName: "Message"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                size: 46
            }
            ReadingText {
                objectName: "Directions"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                size: 40
                color: Theme.violet.dark
            }
            ConfirmButton {
                objectName: "Action"
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumWidth: 340
                implicitHeight: 128
                iconSize: 76
                size: 48
            }
        }
    }
    StepPopup {
        objectName: "Steps"
        Layout.fillWidth: true
        visible: false
    }
}
