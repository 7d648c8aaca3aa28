import QtQuick
import Kit

// A picture and a few words that pop up over the game without taking taps. The words are the child "Body".
Item {
    id: notice

    property alias icon: picture.source
    property alias text: body.text

    anchors.fill: parent
    z: 3
    onVisibleChanged: pop.restart()

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.margin, notice.height * 0.3 - height / 2)
        width: body.x + body.width + 52
        height: Math.max(150, body.height + 64) + depth
        radius: 48
        outline: 5
        edge: Theme.gold.middle

        NumberAnimation on scale  {
            id: pop

            from: 0.8
            to: 1
            duration: 220
            easing.type: Easing.OutBack
        }

        Picture {
            id: picture

            x: 32
            anchors.verticalCenter: parent.verticalCenter
            size: 108
        }

        ReadingText {
            id: body

            objectName: "Body"
            x: 164
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 1100)
            maximumLineCount: 10
            elide: Text.ElideRight
        }
    }
}
