import QtQuick
import Kit

// A page of the older window that scrolls when it must.
Item {
    id: page

    default property alias content: column.data
    readonly property real innerWidth: column.width

    ScrollView {
        id: view

        objectName: "Scroll"
        anchors.fill: parent
        anchors.margins: 20
        anchors.leftMargin: 48

        Column {
            id: column

            // Lines of a passage stay short enough to read.
            width: Math.min(view.innerWidth - 24, 1480)
            topPadding: 12
            bottomPadding: 24
            spacing: 20
        }
    }
}
