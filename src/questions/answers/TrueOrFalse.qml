import QtQuick

Grid {
    width: parent.width
    topPadding: 60
    columns: 2
    spacing: 48
}
