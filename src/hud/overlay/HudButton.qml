import QtQuick
import Kit

// A square button at the edge of the base, with its hidden children "Count" and "Arrow".
Button {
    id: button

    property bool small: false
    property bool locked: false
    property alias arrowSide: arrow.side

    visible: false
    stacked: true
    implicitWidth: small ? 140 : 176
    implicitHeight: small ? 140 : 180
    iconSize: small ? 76 : 104
    size: small ? 26 : 30

    Picture {
        x: 6
        y: 6
        visible: button.locked
        source: "lock"
        size: 52
    }
    Badge {
        objectName: "Count"
        x: parent.width - width + 14
        y: -16
        visible: false
        text: "!"
    }
    GuideArrow {
        id: arrow

        objectName: "Arrow"
    }
}
