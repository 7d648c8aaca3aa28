import QtQuick
import QtQuick.Layouts
import Kit
import "../hud"

// Over the battle's own HUD during a replay: the attacker's panel, and at the end the result with the figments used.
Item {
    anchors.fill: parent

    EnemyPanel {
        objectName: "AttackerInfo"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 250
        title: "Attacker"
    }

    Item {
        objectName: "ResultsWindow"
        anchors.fill: parent

        Shade {
            objectName: "GreyBG"
        }
        Panel {
            anchors.centerIn: parent
            width: 1200
            height: column.implicitHeight + 96

            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: 48
                spacing: Theme.gap

                Caption {
                    Layout.alignment: Qt.AlignHCenter
                    text: "The replay is over"
                    size: Theme.titleText
                }
                Label {
                    objectName: "FigmentsExpended"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Figments used"
                    size: 28
                    color: Theme.softInk
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 230

                    Row {
                        objectName: "TroopsUsed"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12
                        scale: 0.65
                        transformOrigin: Item.Top
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 40

                    Button {
                        objectName: "WatchAgainButton"
                        tone: Theme.navigate
                        icon: "retry"
                        text: "Watch Again"
                    }
                    ConfirmButton {
                        objectName: "ExitButton"
                        icon: "home"
                        text: "Home"
                    }
                }
            }
        }
    }
}
