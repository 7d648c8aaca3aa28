import QtQuick
import QtQuick.Layouts
import Kit

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 96
    radius: 20
    color: "white"
    border.color: Theme.paper.dark
    border.width: Theme.outline

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 24

        Label {
            objectName: "DesciptText"
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        Bar {
            objectName: "progressController"
            Layout.preferredWidth: 360
            tone: Theme.confirm
        }
    }
}
