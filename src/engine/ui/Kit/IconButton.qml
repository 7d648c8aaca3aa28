import QtQuick

// A round button with a picture alone.
Button {
    implicitWidth: Theme.touch
    implicitHeight: implicitWidth + 8
    radius: width / 2
    iconSize: width * 0.6
}
