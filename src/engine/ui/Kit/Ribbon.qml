import QtQuick

// The title of a window, sitting on its upper edge.
Plate {
    id: ribbon

    property alias text: caption.text
    property alias icon: picture.source
    property real maximumWidth: 1200

    implicitWidth: Math.max(420, row.width + 112)
    implicitHeight: 116
    radius: 36
    tone: Theme.violet
    color: tone.middle

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 16

        Picture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            visible: source !== ""
            size: 76
        }

        Caption {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, ribbon.maximumWidth - 204)
            size: Theme.titleText
        }
    }
}
