import QtQuick

// One material in its three tones.
QtObject {
    property color light
    property color middle
    property color dark
}
