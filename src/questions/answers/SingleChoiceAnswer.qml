import QtQuick

AnswerRow {
    id: row

    AnswerBadge {
        answer: row
        text: String.fromCharCode(65 + row.place)
    }
}
