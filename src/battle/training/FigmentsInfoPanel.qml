import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/help"
import "../../hud/thumbnails"

// A figment's picture, its facts and its stats, beside a list.
ColumnLayout {
    spacing: 14

    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        Meadow {
            implicitWidth: 220
            implicitHeight: 220
            radius: 26

            AssetThumbnail {
                objectName: "TroopThumbnail"
                anchors.fill: parent
                anchors.margins: 14
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Label {
                objectName: "SummaryName"
                Layout.fillWidth: true
                size: 40
            }
            Flow {
                objectName: "InfoPanel"
                Layout.fillWidth: true
                spacing: 8
            }
        }
    }
    Column {
        objectName: "StatsPanel"
        Layout.fillWidth: true
        spacing: 8
    }
    Item {
        Layout.fillHeight: true
    }
}
