import QtQuick

// A sheet of a window, which takes the presses that miss its controls.
Plate {
    radius: 40
    depth: 14
    outline: 5

    Blocker {
    }
}
