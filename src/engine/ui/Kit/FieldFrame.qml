import QtQuick

// The box around a Field or a TextArea.
Rectangle {
    id: frame

    property Item editor
    property string placeholder
    property bool interactable: true
    property bool invalid: false
    property list<string> classes
    readonly property bool usable: interactable && enabled
    readonly property bool editing: editor.activeFocus

    signal submitted

    radius: 24
    color: usable ? "white" : Theme.stone.light
    border.color: invalid ? Theme.close.middle : editing ? Theme.navigate.middle : Theme.ink
    border.width: invalid || editing ? 6 : Theme.outline

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: frame.editor.forceActiveFocus()
    }
}
