import QtQuick
import Kit

// One row of the older board: the place, the username and the shards, on alternating backgrounds.
Rectangle {
    property bool odd: true

    implicitWidth: 900
    implicitHeight: 84
    width: parent && parent.width > 0 ? parent.width : implicitWidth
    radius: 20
    color: odd ? "white" : Theme.paper.light
    border.color: Theme.paper.dark
    border.width: Theme.outline

    Label {
        objectName: "Rank"
        x: 16
        width: 90
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        size: 32
    }
    Label {
        objectName: "Username"
        x: 120
        width: parent.width - x - 220
        anchors.verticalCenter: parent.verticalCenter
        size: 32
        elide: Text.ElideRight
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Label {
            objectName: "Shards"
            anchors.verticalCenter: parent.verticalCenter
            size: 32
        }
        Picture {
            source: "shard"
            size: 44
        }
    }
}
