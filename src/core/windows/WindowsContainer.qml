import QtQuick

Item {
    anchors.fill: parent
    z: 10
}
