import QtQuick
import Kit

// The developers' panel, folded away behind its button until it is wanted. "l" upgrades the selected building.
Item {
    id: tools

    signal upgradeKey

    anchors.fill: parent
    focus: true
    Keys.onPressed: event => {
        if (event.text === "l" || event.text === "L")
            tools.upgradeKey();
    }

    Column {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        IconButton {
            objectName: "DevToolsToggle"
            tone: Theme.side
            icon: "settings"
        }
        Panel {
            id: panel

            objectName: "DevToolsPanel"
            width: 440
            height: content.implicitHeight + 48

            Column {
                id: content

                x: 24
                y: 24
                width: parent.width - 48
                spacing: 14

                Label {
                    text: "Developer tools"
                    color: Theme.softInk
                }
                Column {
                    objectName: "LevelTools"
                    width: parent.width
                    spacing: 12

                    Field {
                        objectName: "LevelInput"
                        width: parent.width
                        placeholder: "Campaign level"
                    }
                    Row {
                        spacing: 12

                        Button {
                            objectName: "LoadLevel"
                            width: 190
                            icon: "download"
                            text: "Load"
                        }
                        Button {
                            objectName: "SaveLevel"
                            width: 190
                            icon: "check"
                            tone: Theme.gold
                            text: "Save"
                        }
                    }
                }
                Item {
                    objectName: "BuildingTools"
                    width: parent.width
                    height: admin.height

                    Field {
                        id: admin

                        objectName: "AdminLevel"
                        width: parent.width
                        placeholder: "Level to build at"
                    }
                }
            }
        }
    }
}
