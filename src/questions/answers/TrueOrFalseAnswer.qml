import QtQuick

AnswerRow {
    id: row

    width: (parent.width - parent.spacing) / 2
    minHeight: 220
    textSize: 64
    textLeft: 130

    AnswerBadge {
        x: 32
        answer: row
    }
}
