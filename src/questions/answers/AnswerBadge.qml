import QtQuick
import Kit

// The letter or number at the start of an answer, which gives way to the verdict's picture.
Rectangle {
    id: badge

    required property AnswerRow answer
    property alias text: label.text

    x: 20
    anchors.verticalCenter: parent.verticalCenter
    width: 76
    height: 76
    radius: 38
    color: answer.verdictIcon ? "transparent" : answer.tone.middle
    border.color: Theme.ink
    border.width: answer.verdictIcon ? 0 : Theme.outline

    Label {
        id: label

        anchors.centerIn: parent
        visible: !badge.answer.verdictIcon
        size: 38
        color: badge.answer.tone === Theme.navigate ? "white" : Theme.ink
    }
    Picture {
        anchors.centerIn: parent
        source: badge.answer.verdictIcon
        size: 84
    }
}
