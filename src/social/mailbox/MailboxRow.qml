import QtQuick
import Kit

// One message of the list: its title, whether it is read, and the state of its reward.
Card {
    implicitWidth: 540
    width: parent && parent.width > 0 ? parent.width : implicitWidth
    implicitHeight: 112

    Picture {
        objectName: "Unread"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        source: "mail"
        size: 60
    }
    Picture {
        objectName: "Read"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        source: "check"
        size: 52
        visible: false
    }
    Label {
        objectName: "Title"
        x: 96
        width: parent.width - x - (status.visible ? status.width + 30 : 20)
        anchors.verticalCenter: parent.verticalCenter
        size: 30
        elide: Text.ElideRight
    }
    Badge {
        id: status

        objectName: "Status"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 26
    }
}
