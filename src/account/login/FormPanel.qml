import QtQuick
import QtQuick.Layouts
import Kit

// The sheet that one form is written on. Its children are laid out in a column.
Item {
    id: form

    default property alias fields: column.data
    property alias title: ribbon.text
    property alias icon: ribbon.icon
    property alias tone: ribbon.tone
    property alias spacing: column.spacing

    anchors.horizontalCenter: parent.horizontalCenter
    width: 940
    height: panel.y + panel.height
    visible: false

    data: [
        Panel {
            id: panel

            y: ribbon.text ? 56 : 0
            width: form.width
            height: column.y + column.implicitHeight + 32 + depth

            NumberAnimation on scale  {
                from: 0.94
                to: 1
                duration: 200
                easing.type: Easing.OutBack
                running: form.visible
            }

            ColumnLayout {
                id: column

                x: 40
                y: ribbon.text ? 84 : 32
                width: form.width - 2 * x
                spacing: Theme.gap
            }

            Ribbon {
                id: ribbon

                anchors.horizontalCenter: parent.horizontalCenter
                y: -56
                maximumWidth: form.width - 60
                visible: text !== ""
            }
        }
    ]
}
