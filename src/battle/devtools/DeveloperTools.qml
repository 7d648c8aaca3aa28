import QtQuick
import Kit

// The developers' panel, folded away behind its button until it is wanted. "l" upgrades the selected building. Levels
// are on the left; battles and paths on the right.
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
            objectName: "DevToolsPanel"
            width: 980
            height: Math.max(levels.implicitHeight, battles.implicitHeight) + 48

            Column {
                id: levels

                objectName: "LevelBuilder"
                x: 24
                y: 24
                width: 440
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
                            width: 214
                            icon: "download"
                            text: "Load"
                        }
                        Button {
                            objectName: "SaveLevel"
                            width: 214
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
                Checkbox {
                    objectName: "LevelBuilderMode"
                    width: parent.width
                    text: "Build freely"
                }
            }
            Column {
                id: battles

                x: levels.x + levels.width + 52
                y: 24
                width: 440
                spacing: 14

                Label {
                    text: "Battles and paths"
                    color: Theme.softInk
                }
                Button {
                    objectName: "OpenFindUser"
                    width: parent.width
                    icon: "person"
                    text: "Find a player"
                }
                Row {
                    spacing: 12

                    Column {
                        width: 214

                        Label {
                            text: "Defence"
                            size: 28
                            color: Theme.softInk
                        }
                        Field {
                            objectName: "DefenceId"
                            width: parent.width
                            text: "1712"
                        }
                    }
                    Column {
                        width: 214

                        Label {
                            text: "Figment"
                            size: 28
                            color: Theme.softInk
                        }
                        Field {
                            objectName: "TargetId"
                            width: parent.width
                            text: "1"
                        }
                    }
                }
                Button {
                    objectName: "TestDefence"
                    width: parent.width
                    icon: "range"
                    tone: Theme.gold
                    text: "Test a defence"
                }
                Label {
                    objectName: "TestStatus"
                    width: parent.width
                    size: 28
                    color: Theme.softInk
                }
                Checkbox {
                    objectName: "ShowPaths"
                    width: parent.width
                    text: "Show the way to the selection"
                }
            }
        }
    }

    Panel {
        objectName: "FindUser"
        anchors.centerIn: parent
        width: 640
        height: finding.implicitHeight + 56

        Column {
            id: finding

            x: 28
            y: 28
            width: parent.width - 56
            spacing: 16

            Label {
                width: parent.width
                text: "Attack a player by name"
            }
            Field {
                objectName: "FindUserName"
                width: parent.width
                placeholder: "Username"
            }
            Row {
                spacing: 16

                Button {
                    objectName: "FindUserAttack"
                    width: 284
                    icon: "challenge"
                    tone: Theme.gold
                    text: "Attack"
                }
                Button {
                    objectName: "FindUserClose"
                    width: 284
                    icon: "close"
                    text: "Close"
                }
            }
        }
    }
}
