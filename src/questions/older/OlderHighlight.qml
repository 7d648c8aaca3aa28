import QtQuick

// The words to tap.
Flow {
    objectName: "WordsContainer"
    width: parent.width
    spacing: 10
}
