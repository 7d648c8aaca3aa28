import QtQuick
import Kit
import "../answers"

// One option of a choice: its letter, unless `lettered` is off, and its text. `mark` shows the verdict.
AnswerRow {
    id: row

    property string letter
    property bool lettered: true

    textLeft: lettered || verdictIcon ? 116 : 40
    textSize: 40

    AnswerBadge {
        objectName: "Letter"
        answer: row
        visible: row.lettered || row.verdictIcon
        text: row.letter
    }
}
