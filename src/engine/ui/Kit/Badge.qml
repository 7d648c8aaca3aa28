import QtQuick

// A count or a short word, usually on a button's corner.
Rectangle {
    property alias text: label.text
    property alias size: label.size

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 28)
    implicitHeight: label.size + 24
    radius: height / 2
    color: Theme.gold.middle
    border.color: Theme.ink
    border.width: Theme.outline

    Label {
        id: label

        anchors.centerIn: parent
        size: 30
    }
}
