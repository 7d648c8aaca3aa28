import QtQuick

// The options of a choice, one under the other.
Column {
    width: parent.width
    spacing: 16

    Column {
        objectName: "ContainerGrid"
        width: parent.width
        spacing: 16
    }
}
