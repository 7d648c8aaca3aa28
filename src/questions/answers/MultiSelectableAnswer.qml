import QtQuick
import Kit

AnswerRow {
    id: row

    readonly property bool missed: mark === "NotSelectedCorrect"

    textRight: missed ? note.width + 40 : 24

    AnswerBadge {
        answer: row
        radius: 20

        Picture {
            anchors.centerIn: parent
            visible: row.mark === "Selected"
            source: "check"
            size: 54
        }
    }
    Label {
        id: note

        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        visible: row.missed
        text: "This one too!"
        size: Theme.smallText
        color: Theme.confirm.dark
    }
}
