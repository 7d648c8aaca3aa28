import QtQuick

// A glossy button with a picture and a word, side by side or `stacked`. Children go on its face, and sink with it.
Pressable {
    id: button

    default property alias content: plate.content
    property Tone tone: Theme.navigate
    property string icon
    property bool stacked: false
    property bool grey: !usable
    property real iconSize: stacked ? 96 : 60
    property int size: stacked ? 30 : 38
    property alias radius: plate.radius

    implicitWidth: stacked ? Math.max(176, caption.implicitWidth + 28) : Math.max(200, parts.naturalWidth + 64)
    implicitHeight: stacked ? iconSize + caption.implicitHeight + 40 : Math.max(104, caption.implicitHeight + 40)

    data: Plate {
        id: plate

        anchors.fill: parent
        tone: button.grey ? Theme.stone : button.tone
        color: button.hovered && button.usable ? Qt.lighter(tone.middle, 1.07) : tone.middle
        sink: button.down ? depth - 3 : 0
        scale: button.down ? 0.96 : 1

        Behavior on scale  {
            NumberAnimation {
                duration: 140
                easing.type: Easing.OutBack
            }
        }

        Rectangle {
            x: Math.max(12, plate.radius * 0.5)
            y: 10
            width: parent.width - 2 * x
            height: Math.min(30, parent.height * 0.24)
            radius: height / 2
            color: "white"
            opacity: 0.3
        }

        Grid {
            id: parts

            readonly property real iconWidth: button.icon !== "" && !button.stacked ? button.iconSize + spacing : 0
            readonly property real naturalWidth: iconWidth + caption.implicitWidth

            anchors.centerIn: parent
            columns: button.stacked || !button.icon || !button.text ? 1 : 2
            spacing: button.stacked ? 0 : 14
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Picture {
                id: picture

                visible: button.icon !== ""
                source: button.icon
                size: button.iconSize
                grey: button.grey
            }

            Caption {
                id: caption

                visible: text !== ""
                width: Math.min(implicitWidth, button.width - parts.iconWidth - 24)
                text: button.text
                size: button.size
            }
        }
    }
}
