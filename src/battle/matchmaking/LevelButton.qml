import QtQuick
import Kit

// One level: its name, the passage to read, the stage to play once it is read, and up to three badges.
Plate {
    id: level

    property bool read: false
    property bool won: false

    width: 348
    height: 250
    color: won ? Theme.grass.light : Theme.paper.light
    edge: won ? Theme.grass.dark : Theme.paper.dark

    Label {
        objectName: "Name"
        x: 16
        y: 10
        width: parent.width - 32
        height: 72
        size: 28
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 86
        spacing: 12

        Button {
            objectName: "PassageButton"

            property bool locked: true

            width: 150
            tone: level.read ? Theme.confirm : Theme.navigate
            icon: locked ? "lock" : level.read ? "check" : "book"
            text: "Read"
            size: 30
            iconSize: 48
        }
        Button {
            objectName: "StageButton"

            property bool locked: true

            width: 150
            tone: Theme.close
            icon: locked ? "lock" : "sword"
            text: "Play"
            size: 30
            iconSize: 48
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
        spacing: 8

        Item {
            width: 44
            height: 44

            Picture {
                source: "star-empty"
                size: 44
            }
            Picture {
                objectName: "Badge1"
                source: "medal"
                size: 44
            }
        }
        Item {
            width: 44
            height: 44

            Picture {
                source: "star-empty"
                size: 44
            }
            Picture {
                objectName: "Badge2"
                source: "medal"
                size: 44
            }
        }
        Item {
            width: 44
            height: 44

            Picture {
                source: "star-empty"
                size: 44
            }
            Picture {
                objectName: "Badge3"
                source: "medal"
                size: 44
            }
        }
    }
}
