import QtQuick

Button {
    tone: Theme.confirm
    icon: "check"
}
