import QtQuick
import Kit

// The five answers in a row that earn a chest.
Row {
    id: bubbles

    property int filled: 0
    property real size: 60

    spacing: 6

    Repeater {
        model: 5

        Picture {
            source: index < bubbles.filled ? "star" : "star-empty"
            size: bubbles.size
        }
    }
}
