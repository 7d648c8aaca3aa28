import QtQuick
import Kit.Native

// Over its parent, the mouse pointer becomes a drawing of content/icons by name, pointing with its hot spot. It takes
// no clicks.
CursorItem {
    anchors.fill: parent
    size: 32
}
