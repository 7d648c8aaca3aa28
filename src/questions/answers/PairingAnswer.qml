import QtQuick
import Kit

// Even places are on the left. The dot takes the colour of the line that ends in it.
AnswerRow {
    id: row

    property color lineColor: "white"
    readonly property bool onLeft: place % 2 === 0

    width: (parent.width - parent.columnSpacing) / 2
    minHeight: 128
    speakerFirst: onLeft
    textSize: 40
    textLeft: onLeft ? 24 : 88
    textRight: onLeft ? 82 : 16

    Rectangle {
        objectName: "Connector"
        x: row.onLeft ? parent.width - width - 14 : 14
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: 30
        color: row.lineColor
        border.color: Theme.ink
        border.width: Theme.outline

        Picture {
            anchors.centerIn: parent
            source: row.verdictIcon
            size: 72
        }
    }
}
