import QtQuick
import Kit

// What went wrong, or as a `notice` what is merely worth knowing.
Plate {
    id: bubble

    property bool notice: false
    // Beyond this a message wraps, so that no line is too long to follow.
    property real textWidth: 1380

    width: words.x + words.width + 36
    height: Math.max(96, words.height + 28) + depth
    radius: 36
    color: notice ? Theme.gold.light : "#ffe4df"
    edge: notice ? Theme.gold.dark : Theme.close.middle

    NumberAnimation on scale  {
        from: 0.8
        to: 1
        duration: 220
        easing.type: Easing.OutBack
        running: bubble.visible
    }

    Picture {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        source: bubble.notice ? "info" : "warning"
        size: 68
    }

    ReadingText {
        id: words

        objectName: "Error-Message"
        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, bubble.textWidth)
        size: 34
        maximumLineCount: 4
    }
}
