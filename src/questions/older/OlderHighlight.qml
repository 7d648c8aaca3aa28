import QtQuick

// The words to tap, or to sweep across with the pointer held down.
Flow {
    // The word that a sweep is over now.
    property Item swept: null

    objectName: "WordsContainer"
    width: parent.width
    spacing: 10
}
