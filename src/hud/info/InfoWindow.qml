import QtQuick
import QtQuick.Layouts
import Kit
import "../boost"
import "../help"
import "../thumbnails"

Dialog {
    panelWidth: 1620

    RowLayout {
        spacing: 40

        Meadow {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 480
            implicitHeight: 500

            AssetThumbnail {
                objectName: "Thumbnail"
                anchors.fill: parent
                anchors.margins: 36
            }
        }
        ColumnLayout {
            spacing: 16

            Column {
                objectName: "Stats"
                Layout.fillWidth: true
                spacing: 12
            }
            Flow {
                objectName: "Facts"
                Layout.fillWidth: true
                spacing: 12
            }
            ReadingText {
                objectName: "Description"
                Layout.fillWidth: true
                size: 40
                maximumLineCount: 5
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        objectName: "Offer"
        Layout.fillWidth: true
        implicitHeight: 156
        visible: false
        radius: 32
        color: Theme.side.middle

        Row {
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            spacing: 90

            Column {
                Label {
                    text: "Cost"
                    color: "white"
                    size: 30
                }
                PriceTag {
                    objectName: "UpgradePrice"
                    size: 50
                }
            }
            Column {
                Label {
                    text: "Right answers to finish"
                    color: "white"
                    size: 30
                }
                TimeValue {
                    objectName: "UpgradeTime"
                    size: 50
                }
            }
        }
        ConfirmButton {
            objectName: "ConfirmUpgrade"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 400
            implicitHeight: 124
            tone: Theme.gold
            icon: "upgrade"
            iconSize: 76
            size: 48
            text: "Upgrade"
        }
    }
}
