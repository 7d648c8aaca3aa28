import QtQuick
import Kit

// A member, a request, or a team to join.
Rectangle {
    property bool odd: true

    implicitWidth: 800
    implicitHeight: 114
    width: parent && parent.width > 0 ? parent.width : implicitWidth
    radius: 22
    color: odd ? "white" : Theme.paper.light
    border.color: Theme.paper.dark
    border.width: Theme.outline

    Label {
        objectName: "Rank"
        x: 14
        width: 60
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        size: 30
    }
    Label {
        objectName: "Name"
        x: 84
        width: parent.width - x - action.width - 170
        anchors.verticalCenter: parent.verticalCenter
        size: 32
        elide: Text.ElideRight
    }
    Row {
        anchors.right: action.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Label {
            objectName: "ShardCount"
            anchors.verticalCenter: parent.verticalCenter
            size: 30
        }
        Picture {
            source: "shard"
            size: 40
        }
    }
    Button {
        id: action

        objectName: "Action"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        size: 28
    }
}
