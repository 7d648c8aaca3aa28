import QtQuick
import Kit

// Stands by its item, where the script places it. An item that is still being placed has its bar above the reading
// button.
Item {
    id: bar

    property bool standsBy: false
    property real placeX: 0
    property real placeY: 0

    anchors.fill: parent
    z: -1

    Caption {
        objectName: "ItemName"
        anchors.horizontalCenter: row.horizontalCenter
        anchors.top: row.bottom
        size: 40
    }
    Row {
        id: row

        objectName: "Options"
        x: bar.standsBy ? bar.placeX : (bar.width - width) / 2
        y: bar.standsBy ? bar.placeY : bar.height - height - 252
        spacing: 16

        OptionButton {
            objectName: "Teleport"
            tone: Theme.violet
            icon: "world"
            text: "Teleport"
        }
        OptionButton {
            objectName: "Clan"
            tone: Theme.navigate
            icon: "clan"
            text: "Clan"
        }
        OptionButton {
            objectName: "Hero"
            tone: Theme.violet
            icon: "hero"
            text: "Heroes"

            Badge {
                objectName: "Count"
                x: parent.width - width + 14
                y: -16
            }
        }
        OptionButton {
            objectName: "Question"
            tone: Theme.gold
            icon: "book"
            text: "BUILD"
            implicitWidth: 190

            Picture {
                objectName: "Boosted"
                x: -14
                y: -18
                source: "boost"
                size: 60
            }
        }
        OptionButton {
            objectName: "Pets"
            tone: Theme.violet
            icon: "paw"
            text: "Pets"
        }
        OptionButton {
            objectName: "AvatarItems"
            tone: Theme.violet
            icon: "costume"
            text: "Outfits"
        }
        OptionButton {
            objectName: "Skins"
            tone: Theme.violet
            icon: "paint"
            text: "Skins"
        }
        OptionButton {
            objectName: "Help"
            tone: Theme.navigate
            icon: "help"
            text: "Help"
        }
        OptionButton {
            objectName: "Upgrade"
            tone: Theme.aqua
            icon: "upgrade"
            text: "Upgrade"
        }
        OptionButton {
            objectName: "Train"
            tone: Theme.confirm
            icon: "egg"
            text: "Train"
        }
        OptionButton {
            objectName: "Research"
            tone: Theme.confirm
            icon: "flask"
            text: "Research"
        }
        OptionButton {
            objectName: "Add"
            tone: Theme.confirm
            icon: "check"
            text: "Build"
        }
        OptionButton {
            objectName: "Remove"
            tone: Theme.close
            icon: "close"
            text: "Cancel"
        }
        OptionButton {
            objectName: "Info"
            tone: Theme.navigate
            icon: "info"
            text: "Info"
        }
        OptionButton {
            objectName: "SelectRow"
            tone: Theme.navigate
            icon: "row"
            text: "Select Row"
            implicitWidth: 190
        }
        OptionButton {
            objectName: "Rotate"
            tone: Theme.navigate
            icon: "rotate"
            text: "Rotate"
        }
        OptionButton {
            objectName: "Open"
            tone: Theme.gold
            icon: "gift"
            text: "Open"
        }
        OptionButton {
            objectName: "ClearObstacle"
            tone: Theme.confirm
            icon: "shovel"
            text: "Clear"
        }
    }
}
