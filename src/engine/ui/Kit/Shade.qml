import QtQuick

// Dims the game behind a window and keeps it from being touched.
Rectangle {
    anchors.fill: parent
    color: Theme.shade

    Blocker {
    }
}
