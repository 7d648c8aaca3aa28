import QtQuick
import QtQuick.Layouts

// A window in the middle of the dimmed screen. Its children are laid out in a column; the panel is as tall as they are
// unless `panelHeight` says otherwise. Its ribbon is the child "Title", and its close button the child "Close".
Item {
    id: dialog

    default property alias content: column.data
    property alias title: ribbon.text
    property alias icon: ribbon.icon
    property alias tone: ribbon.tone
    readonly property alias closeButton: closeButton
    property alias spacing: column.spacing
    property bool closable: true
    property real padding: 48
    property real panelWidth: 1000
    property real panelHeight: column.implicitHeight + column.anchors.topMargin + padding + panel.depth

    anchors.fill: parent

    data: [
        Shade {
        },
        Panel {
            id: panel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 22
            width: dialog.panelWidth
            height: dialog.panelHeight

            NumberAnimation on scale  {
                from: 0.9
                to: 1
                duration: 200
                easing.type: Easing.OutBack
            }

            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: dialog.padding
                anchors.topMargin: ribbon.text ? 88 : dialog.padding
                spacing: Theme.gap
            }

            Ribbon {
                id: ribbon

                objectName: "Title"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -52
                maximumWidth: parent.width - 200
                opacity: text ? 1 : 0
            }

            CloseButton {
                id: closeButton

                objectName: "Close"
                x: parent.width - width + 20
                y: -32
                visible: dialog.closable
            }
        }
    ]
}
