import QtQuick
import Kit

// A rounded band, which its script stretches between the rims of two dots.
Rectangle {
    width: 22
    height: 22
    radius: 11
    antialiasing: true
    border.color: Theme.ink
    border.width: Theme.outline
}
