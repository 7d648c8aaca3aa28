import QtQuick
import Kit

// One past battle: who, what was taken, the shards, the damage with its stars, the figments used, and the buttons.
Plate {
    id: row

    property bool won: false

    width: parent ? parent.width : 1500
    height: 250
    color: won ? Theme.grass.light : Theme.paper.light
    edge: won ? Theme.grass.dark : Theme.paper.dark

    component Amount: Row {
        property alias icon: picture.source
        property alias value: caption

        spacing: 8

        Picture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            size: 44
        }
        Label {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            size: 32
        }
    }

    Column {
        x: 24
        y: 16
        width: 430
        spacing: 6

        Row {
            spacing: 10

            Rectangle {
                objectName: "Alert"
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                radius: 13
                color: Theme.close.middle
                border.color: Theme.ink
                border.width: Theme.outline
            }
            Label {
                objectName: "Username"
                width: 380
                size: 36
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
        Label {
            objectName: "Outcome"
            size: 30
            color: row.won ? Theme.confirm.dark : Theme.close.dark
        }
        Row {
            spacing: 6

            Picture {
                objectName: "Star1"
                source: "star-empty"
                size: 56
            }
            Picture {
                objectName: "Star2"
                source: "star-empty"
                size: 56
            }
            Picture {
                objectName: "Star3"
                source: "star-empty"
                size: 56
            }
            Label {
                objectName: "PercentDamage"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 12
                size: 34
            }
        }
        Row {
            spacing: 24

            Amount {
                icon: "zodev"
                value.objectName: "GoldStolen"
            }
            Amount {
                icon: "ridiravurev"
                value.objectName: "ElixirStolen"
            }
        }
    }
    Column {
        x: 470
        y: 24
        spacing: 10

        Amount {
            icon: "trophy"
            value.objectName: "OpponentShards"
        }
        Amount {
            icon: "shard"
            value.objectName: "ShardsWon"
        }
    }
    Item {
        x: 650
        y: 12
        width: parent.width - x - 300
        height: parent.height - 24
        clip: true

        Row {
            objectName: "TroopsExpended"
            spacing: 10
            scale: 0.66
            transformOrigin: Item.TopLeft
        }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Button {
            objectName: "ReplayButton"
            width: 260
            tone: Theme.navigate
            icon: "play"
            text: "Watch"
        }
        Button {
            objectName: "RevengeButton"
            width: 260
            tone: Theme.close
            icon: "sword"
            text: "Revenge"
        }
    }
}
