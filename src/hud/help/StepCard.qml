import QtQuick
import Kit
import "../overlay"

// One step of a help topic: a little scene, and its directions below. StepSets.h says what the properties are.
Column {
    id: card

    property int number
    property alias directions: words.text
    property alias icon: subject.source
    property alias bubble: thought.source
    property string button
    property bool tap
    readonly property var likeness: ({
            "read": {
                "text": "READ!",
                "icon": "book",
                "tone": Theme.gold
            },
            "shop": {
                "text": "Shop",
                "icon": "shop",
                "tone": Theme.navigate
            },
            "upgrade": {
                "text": "Upgrade",
                "icon": "upgrade",
                "tone": Theme.aqua
            },
            "rewards": {
                "text": "Rewards",
                "icon": "backpack",
                "tone": Theme.violet
            }
        })[button]

    width: 464
    spacing: 16

    Meadow {
        width: parent.width
        height: 400

        SkeletonView {
            objectName: "Art"
            anchors.fill: parent
            anchors.margins: 40
        }
        Picture {
            id: subject

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            size: 250
        }
        Plate {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10
            width: 260
            height: 260
            visible: card.button !== ""
            radius: 44
            tone: card.likeness?.tone ?? Theme.paper
            color: tone.middle

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
                source: card.likeness?.icon ?? ""
                size: 150
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170
                text: card.likeness?.text ?? ""
                size: 46
            }
        }
        Rectangle {
            x: parent.width - width - 16
            y: 16
            width: 128
            height: 128
            visible: thought.source !== ""
            radius: 64
            color: Theme.paper.light
            border.color: Theme.ink
            border.width: Theme.outline

            Picture {
                id: thought

                anchors.centerIn: parent
                size: 90
            }
        }
        TappingHand {
            x: parent.width * 0.64
            y: parent.height * 0.56
            visible: card.tap
        }
        Badge {
            x: -14
            y: -14
            text: card.number
            size: 46
        }
    }
    ReadingText {
        id: words

        width: parent.width
        height: 2 * lineHeight + 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        size: 38
    }
}
