import QtQuick
import Kit.Native

// A drawing of content/icons by name, or whatever a script puts in it.
PictureItem {
    property real size: 96

    implicitWidth: size
    implicitHeight: size
}
