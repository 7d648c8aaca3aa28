import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/boost"
import "../../hud/help"
import "../../hud/thumbnails"

// Every figment, and the one chosen with what its next level would bring.
RowLayout {
    spacing: 28

    ScrollView {
        id: list
        Layout.preferredWidth: 600
        Layout.fillHeight: true

        Column {
            objectName: "FigmentsList"
            width: list.innerWidth - 12
            x: 6
            topPadding: 6
            spacing: 12
        }
    }

    Item {
        objectName: "UpgradePanel"
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            anchors.fill: parent
            spacing: 24

            Item {
                Layout.preferredWidth: 480
                Layout.fillHeight: true

                Column {
                    width: parent.width
                    spacing: 10

                    Meadow {
                        width: parent.width
                        height: 200

                        AssetThumbnail {
                            objectName: "SelectedTroopThumbnail"
                            anchors.fill: parent
                            anchors.margins: 14
                        }
                    }
                    Label {
                        objectName: "SelectedName"
                        width: parent.width
                        size: 40
                    }
                    Flow {
                        objectName: "SelectedTroopInfo"
                        width: parent.width
                        spacing: 8
                    }
                }
                Button {
                    objectName: "HistoryButton"
                    anchors.bottom: parent.bottom
                    implicitWidth: 230
                    icon: "book"
                    text: "Story"
                    size: 34
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 10

                Column {
                    objectName: "SelectedTroopStats"
                    Layout.fillWidth: true
                    spacing: 8
                }
                Item {
                    Layout.fillHeight: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    Column {
                        Layout.fillWidth: true

                        Label {
                            text: "Next level"
                            size: 26
                            color: Theme.softInk
                        }
                        PriceTag {
                            objectName: "NextCost"
                            icon: "ridiravurev"
                            color: Theme.ink
                            size: 40
                        }
                    }
                    Button {
                        objectName: "UpgradeButton"
                        implicitWidth: 330
                        implicitHeight: 116
                        tone: Theme.gold
                        icon: "upgrade"
                        text: "Upgrade"
                        size: 42
                    }
                }
            }
        }

        Plate {
            objectName: "HistoryPanel"
            anchors.fill: parent
            visible: false

            ReadingText {
                objectName: "DescriptionText"
                x: 40
                y: 40
                width: parent.width - 80
                size: 42
            }
            Button {
                objectName: "HistoryClose"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 30
                icon: "back"
                text: "Back"
            }
        }

        Plate {
            objectName: "ConfirmUpgradeBox"
            anchors.centerIn: parent
            width: 760
            height: 460
            tone: Theme.gold
            visible: false

            Rectangle {
                x: 30
                y: 40
                width: 260
                height: 260
                radius: 26
                color: "#dff4ff"
                border.color: Theme.ink
                border.width: Theme.outline

                AssetThumbnail {
                    objectName: "TroopThumbnail"
                    anchors.fill: parent
                    anchors.margins: 14
                }
            }
            Column {
                x: 320
                y: 50
                width: parent.width - x - 30
                spacing: 16

                Label {
                    text: "Researching"
                    size: 34
                    color: Theme.softInk
                }
                Label {
                    objectName: "UpgradingText"
                    width: parent.width
                    size: 40
                }
                Label {
                    text: "Right answers to finish"
                    size: 28
                    color: Theme.softInk
                }
                TimeValue {
                    objectName: "UpgradingTime"
                    size: 46
                }
            }
            ConfirmButton {
                objectName: "ConfirmOk"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 34
                text: "OK"
            }
        }
    }
}
