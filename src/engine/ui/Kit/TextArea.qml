import QtQuick

// Several lines to type in.
FieldFrame {
    id: field

    property alias text: input.text
    property int maximumLength: 2000

    implicitWidth: 900
    implicitHeight: 280
    editor: input

    ReadingText {
        anchors.fill: view
        visible: input.length === 0
        text: field.placeholder
        color: Theme.softInk
        verticalAlignment: Text.AlignTop
    }

    ScrollView {
        id: view

        anchors.fill: parent
        anchors.margins: 20

        TextEdit {
            id: input

            width: view.innerWidth
            height: Math.max(implicitHeight, view.height)
            enabled: field.interactable
            activeFocusOnTab: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            cursorDelegate: Caret {
            }
            color: Theme.ink
            selectionColor: Theme.navigate.middle
            font.family: Theme.readingFont
            font.pixelSize: 40
            onLengthChanged: if (length > field.maximumLength)
                remove(field.maximumLength, length)
            onCursorRectangleChanged: view.scrollTo(Math.max(cursorRectangle.bottom - view.height, Math.min(view.distance, cursorRectangle.top)))
        }
    }
}
