import QtQuick
import Kit

Tab {
    id: tab

    property string count

    Badge {
        anchors.right: parent.right
        anchors.rightMargin: -10
        y: -22
        visible: tab.selected && tab.count !== ""
        text: tab.count
        color: Theme.paper.light
    }
}
