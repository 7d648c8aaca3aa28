import QtQuick

// One line to type in. `trailingSpace` leaves room for a button at its right end.
FieldFrame {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias icon: picture.source
    property bool masked: false
    property real trailingSpace: 24

    implicitWidth: 620
    implicitHeight: Theme.touch
    editor: input

    Picture {
        id: picture

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        size: source ? 56 : 0
    }

    ReadingText {
        anchors.fill: input
        visible: input.length === 0
        text: field.placeholder
        size: 36
        color: Theme.softInk
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: picture.width + (picture.source ? 36 : 28)
        anchors.rightMargin: field.trailingSpace
        enabled: field.interactable
        clip: true
        activeFocusOnTab: true
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 200
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        cursorDelegate: Caret {
        }
        color: Theme.ink
        selectionColor: Theme.navigate.middle
        font.family: Theme.readingFont
        font.pixelSize: 40
        onAccepted: field.submitted()
    }
}
