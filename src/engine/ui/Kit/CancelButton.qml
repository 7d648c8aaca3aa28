import QtQuick

Button {
    tone: Theme.close
    icon: "close"
    iconSize: 52
}
