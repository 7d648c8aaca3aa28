import QtQuick
import Kit.Native

// Animated art, fitted into the item. `art` names a rig that ships with the game, with its `skin` and looping
// `animation`; or a script puts one in. With `artScale` it is not fitted: its origin lies in the middle of the item.
SkeletonItem {
    property real size: 200

    implicitWidth: size
    implicitHeight: size
}
