import QtQuick
import Kit
import "../speech"

// What all answers share: a card and its loudspeaker, and the look of each `mark`. Children go on the card.
Item {
    id: row

    default property alias content: card.content
    property string mark: "Normal"
    property int place: 0
    property real minHeight: 118
    property real textLeft: 116
    property real textRight: 24
    property alias textSize: label.size
    property alias textAlignment: label.horizontalAlignment
    property bool speakerFirst: false
    readonly property bool plain: mark === "Normal"
    readonly property bool isRight: mark === "Correct" || mark === "NotSelectedCorrect"
    readonly property string verdictIcon: isRight ? "right" : mark === "Wrong" ? "wrong" : ""
    readonly property Tone tone: isRight ? Theme.confirm : mark === "Wrong" ? Theme.close : mark === "OnDragOver" ? Theme.gold : plain ? Theme.paper : Theme.navigate
    readonly property real speakerRoom: speaker.visible ? speaker.width + 20 : 0

    width: parent.width
    height: Math.max(minHeight, label.implicitHeight + 36)

    data: [
        Card {
            id: card

            objectName: "Card"
            x: row.speakerFirst ? row.speakerRoom : 0
            width: row.width - row.speakerRoom
            height: row.height
            selected: !row.plain
            edge: row.tone.dark
            color: mark === "Correct" ? "#d6f5cc" : mark === "Wrong" ? "#ffdcd6" : plain || isRight ? "white" : tone.light

            ReadingText {
                id: label

                objectName: "Text"
                x: row.textLeft
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - row.textRight
            }
        },
        TTSButton {
            id: speaker

            objectName: "Speak"
            x: row.speakerFirst ? 0 : row.width - width
            anchors.verticalCenter: parent.verticalCenter
        }
    ]
}
