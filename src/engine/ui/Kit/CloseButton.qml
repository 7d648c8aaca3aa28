import QtQuick

IconButton {
    tone: Theme.close
    icon: "close"
    radius: Theme.radius
}
