import QtQuick

// The tiles of one section, in rows.
Flow {
    width: parent ? parent.width : 0
    spacing: 14
    leftPadding: 14
    topPadding: 14
    bottomPadding: 14
}
