import QtQuick

// Whatever a child must read, in the face made for beginning readers.
Label {
    size: Theme.readingText
    font.family: Theme.readingFont
    font.bold: false
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(size * 1.4)
    // The face is taller than its line, and Qt hangs the difference below the last one.
    topPadding: -Math.round(size * 0.05)
    bottomPadding: Math.round(size * 0.05)
}
