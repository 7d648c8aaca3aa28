import QtQuick

Plate {
    property alias text: label.text

    implicitWidth: label.width + 48
    implicitHeight: label.height + 36
    depth: 6
    radius: 22

    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, 520)
        size: Theme.smallText
        horizontalAlignment: Text.AlignHCenter
    }
}
