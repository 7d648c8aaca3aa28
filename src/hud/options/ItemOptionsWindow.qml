import QtQuick
import Kit

// Above the reading button or, when that would hide the item, near the top of the screen.
Item {
    id: bar

    property bool atTop: false

    anchors.fill: parent
    z: -1

    Caption {
        objectName: "ItemName"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: row.bottom
        size: 40
    }
    Row {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.atTop ? 200 : parent.height - height - 252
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
