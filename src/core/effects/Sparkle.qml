import QtQuick
import Kit

Picture {
    anchors.centerIn: parent
    source: "sparkle"
    size: 200
}
