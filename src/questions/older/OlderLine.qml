import QtQuick
import Kit

ReadingText {
    width: parent.width
    size: 46
}
