import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/boost"
import "../../hud/help"
import "../../hud/thumbnails"

// The lab: a card for every figment, with the price of its next level, and the research that is under way.
Dialog {
    title: "LAB"
    icon: "flask"
    panelWidth: 1760
    panelHeight: 900
    padding: 36

    component Stock: Bar {
        property alias icon: picture.source

        width: 360
        height: 50

        Picture {
            id: picture
            x: -34
            anchors.verticalCenter: parent.verticalCenter
            size: 62
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 20

        Label {
            objectName: "Header"
            Layout.fillWidth: true
            size: 44
        }
        Row {
            spacing: 56

            Stock {
                objectName: "GoldInfo"
                icon: "zodev"
                tone: Theme.gold
            }
            Stock {
                objectName: "ElixirInfo"
                icon: "ridiravurev"
                tone: Theme.violet
            }
        }
    }

    Item {
        objectName: "ResearchContainer"
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 20

            Rectangle {
                objectName: "UpgradeProgress"
                Layout.fillWidth: true
                implicitHeight: 220
                radius: 30
                color: Theme.side.middle
                border.color: Theme.ink
                border.width: Theme.outline

                Meadow {
                    x: 20
                    y: 16
                    width: 240
                    height: parent.height - 32
                    radius: 22

                    AssetThumbnail {
                        objectName: "InProgressThumb"
                        anchors.fill: parent
                        anchors.margins: 10
                    }
                }
                Column {
                    x: 290
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10

                    Caption {
                        objectName: "UpgradingText"
                        size: 44
                    }
                    Label {
                        text: "Right answers to finish"
                        size: 30
                        color: "white"
                    }
                    TimeValue {
                        objectName: "UpgradingTime"
                        size: 46
                    }
                }
            }
            ScrollView {
                id: shelf
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontal: true

                Row {
                    objectName: "ResearchButtons"
                    x: Math.max(0, (shelf.width - width) / 2)
                    y: Math.max(10, (shelf.innerHeight - height) / 2)
                    spacing: 18
                }
            }
        }
    }
    Item {
        objectName: "ConfirmUpgradeContainer"
        visible: false
    }
}
