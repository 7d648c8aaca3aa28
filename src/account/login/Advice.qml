import QtQuick
import QtQuick.Layouts
import Kit

// A figment that tells the child what to do.
RowLayout {
    id: advice

    property alias text: words.text
    property string figment: "violet"

    Layout.fillWidth: true
    spacing: Theme.gap

    Picture {
        Layout.preferredWidth: 104
        Layout.preferredHeight: 120
        source: "scenery/figment-" + advice.figment
    }

    ReadingText {
        id: words

        Layout.fillWidth: true
        size: 40
    }
}
