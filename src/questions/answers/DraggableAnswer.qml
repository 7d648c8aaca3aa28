import QtQuick
import Kit

AnswerRow {
    id: row

    textRight: 84

    AnswerBadge {
        answer: row
        text: row.place + 1
    }
    Grid {
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        columns: 2
        spacing: 8

        Repeater {
            model: 6

            Rectangle {
                width: 12
                height: 12
                radius: 6
                color: Theme.stone.dark
            }
        }
    }
}
