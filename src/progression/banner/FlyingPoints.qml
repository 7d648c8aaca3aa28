import QtQuick
import Kit

Caption {
    z: 1
    size: 56
    color: Theme.gold.middle
}
