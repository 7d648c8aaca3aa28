import QtQuick
import Kit

// One of the two big pictures on the shop's front page. Children stand in its showcase.
Card {
    id: door
    default property alias showpieces: showcase.data
    property Tone tone
    property string about
    property string icon
    property alias sky: showcase.sky
    property alias ground: showcase.ground

    radius: 40
    color: hovered ? Qt.lighter(tone.middle, 1.07) : tone.middle
    edge: tone.dark

    content: [
        Showcase {
            id: showcase
            anchors {
                fill: parent
                margins: 24
                bottomMargin: 190
            }
        },
        Row {
            anchors {
                horizontalCenter: parent.horizontalCenter
                top: showcase.bottom
                topMargin: 14
            }
            spacing: 18

            Picture {
                source: door.icon
                size: 96
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: door.text
                size: 72
            }
        },
        Caption {
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
                bottomMargin: 26
            }
            text: door.about
        }
    ]
}
