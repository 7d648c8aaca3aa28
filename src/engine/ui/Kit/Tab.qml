import QtQuick

Button {
    tone: selected ? Theme.gold : Theme.side
    size: 32
    iconSize: 56
    implicitHeight: stacked ? 160 : Theme.touch
}
