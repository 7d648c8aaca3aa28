import QtQuick
import QtQuick.Layouts
import Kit

ColumnLayout {
    width: parent ? parent.width : 0
    spacing: 10

    Caption {
        objectName: "title"
        size: 40
    }
    ColumnLayout {
        objectName: "ChallegesParent"
        Layout.fillWidth: true
        spacing: 10
    }
}
