import QtQuick

// Dark text for headings and short facts. It wraps when it is given a width.
Text {
    property int size: Theme.bodyText
    property string words

    color: Theme.ink
    font.family: Theme.titleFont
    font.bold: true
    font.pixelSize: size
    textFormat: words ? Text.StyledText : Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
}
