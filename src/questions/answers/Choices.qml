import QtQuick

Column {
    width: parent.width
    spacing: 16
}
