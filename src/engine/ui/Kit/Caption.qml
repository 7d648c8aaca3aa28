import QtQuick
import Kit.Native

// White outlined text that reads on any colour. It does not wrap; it shrinks to the width it is given.
CaptionItem {
    family: Theme.titleFont
    size: Theme.bodyText
    color: "white"
    outline: Theme.ink
}
