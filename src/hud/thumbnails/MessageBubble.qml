import QtQuick
import Kit

// A taunt in a speech bubble. The words shrink to fit, and in a very small bubble give way to dots. A taunt with a
// bubble of its own names that picture in `face`.
Item {
    id: bubble

    property alias text: words.text
    property string face
    readonly property bool tiny: width < 200

    Rectangle {
        id: tail

        x: face.x + face.width * 0.2
        y: face.y + face.height - height * 0.55
        width: Math.min(44, bubble.height * 0.18)
        height: width
        rotation: 45
        color: "white"
        border.color: Theme.ink
        border.width: Theme.outline
    }
    Rectangle {
        id: face

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -tail.height * 0.3
        width: parent.width
        height: Math.min(parent.height * 0.84, parent.width * 0.8)
        radius: Math.min(36, height / 3)
        border.color: Theme.ink
        border.width: bubble.face ? 0 : Theme.outline
        color: bubble.face ? "transparent" : "white"

        Picture {
            anchors.fill: parent
            source: bubble.face
            visible: bubble.face !== ""
        }

        ReadingText {
            id: words

            objectName: "Words"
            anchors.fill: parent
            anchors.margins: 14
            visible: !bubble.tiny
            size: Math.max(26, Math.min(40, bubble.width / 10))
            // A long taunt comes down in size until the whole of it is in the bubble.
            fontSizeMode: Text.Fit
            minimumPixelSize: 18
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 0.9
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Label {
            anchors.centerIn: parent
            visible: bubble.tiny
            text: "• • •"
            size: 26
        }
    }
    Rectangle {
        anchors.centerIn: tail
        width: tail.width - 2 * Theme.outline
        height: width
        rotation: 45
    }
}
