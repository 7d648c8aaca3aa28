import QtQuick
import Kit

// One cell that the path search looked at: its place in the world and on the grid, and its three costs.
Rectangle {
    width: 112
    height: costs.implicitHeight + 8
    radius: 10
    color: "#e6fffdf6"
    border.color: "#806b5b8c"
    border.width: 2

    Column {
        id: costs

        anchors.centerIn: parent

        Label {
            objectName: "WorldPosition"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 18
            color: Theme.softInk
        }
        Label {
            objectName: "GridPosition"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 18
        }
        Label {
            objectName: "FCost"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 24
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Label {
                objectName: "GCost"
                size: 18
            }
            Label {
                objectName: "HCost"
                size: 18
            }
        }
    }
}
