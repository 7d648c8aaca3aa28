import QtQuick

// Where typing goes. It blinks for ten seconds after the text or the caret last moved, then stays lit, so that a form
// left alone draws nothing.
Rectangle {
    id: caret

    readonly property Item editor: parent
    // Through each second of blinking, from 0 to 1: dark in its second half. It rests at 1, lit.
    property real phase: 1

    function wake() {
        blink.restart();
    }

    width: 3
    color: Theme.ink
    visible: editor.cursorVisible
    opacity: phase >= 0.5 && phase < 1 ? 0 : 1

    NumberAnimation {
        id: blink

        target: caret
        property: "phase"
        from: 0
        to: 1
        duration: 1000
        loops: 10
        running: caret.visible
    }
    Connections {
        function onCursorPositionChanged() {
            caret.wake();
        }

        function onTextChanged() {
            caret.wake();
        }

        target: caret.editor
    }
}
