import QtQuick
import Kit

// A player of the battle: the name, the loot, the shards at stake and the experience to be won.
Plate {
    id: panel

    property alias title: title.text

    width: 540
    height: column.implicitHeight + 36
    color: Theme.side.middle
    edge: Theme.side.dark

    component Fact: Row {
        property alias icon: picture.source
        property alias value: caption
        property alias note: note.text

        spacing: 10

        Picture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            size: 48
        }
        Caption {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            size: 34
            text: "0"
        }
        Caption {
            id: note

            anchors.verticalCenter: parent.verticalCenter
            size: 26
            color: Theme.stone.light
        }
    }

    Column {
        id: column

        x: 22
        y: 16
        width: parent.width - 44
        spacing: 6

        Caption {
            id: title

            visible: text !== ""
            size: 26
            color: Theme.gold.light
        }
        Caption {
            objectName: "Username"
            width: parent.width
            size: 38
        }
        Row {
            spacing: 28

            Fact {
                icon: "zodev"
                value.objectName: "Gold"
            }
            Fact {
                icon: "ridiravurev"
                value.objectName: "Elixir"
            }
        }
        Row {
            objectName: "RemoveInSinglePlayer"
            spacing: 28

            Fact {
                objectName: "ShardRow"
                icon: "shard"
                value.objectName: "Shards"
                note: "to win"
            }
            Fact {
                objectName: "DefeatShardRow"
                icon: "shard"
                value.objectName: "DefeatShards"
                note: "to lose"
            }
        }
        Fact {
            objectName: "XPRow"
            icon: "xp"
            value.objectName: "PossibleXP"
        }
    }
}
