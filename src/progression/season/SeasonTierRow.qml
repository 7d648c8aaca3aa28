import QtQuick
import Kit

// One tier of the season track: its number, the amulets it needs, how far the player has come, and its rewards.
Item {
    id: row

    property bool last: false
    property bool current: false
    property bool reached: false
    property string tier
    property real progress: 0
    property bool showFill: true
    property bool locked: false

    width: 248
    height: 600

    Plate {
        id: head

        width: parent.width
        height: 96
        tone: row.last ? Theme.gold : row.reached ? Theme.violet : row.current ? Theme.navigate : Theme.stone
        color: tone.middle
        depth: 8

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: row.last ? "FINAL TIER" : "TIER " + row.tier
            size: 30
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            spacing: 6

            Picture {
                source: "amulet"
                size: 40
            }
            Caption {
                objectName: "Qty"
                anchors.verticalCenter: parent.verticalCenter
                size: 30
            }
        }
    }
    Bar {
        objectName: "Progress"
        y: head.height + 12
        width: parent.width
        height: 34
        tone: row.locked ? Theme.stone : Theme.violet
        value: row.showFill ? row.progress : 0
    }
    Column {
        objectName: "Container"
        anchors.horizontalCenter: parent.horizontalCenter
        y: head.height + 66
        spacing: 22
    }
}
