import QtQuick

// An amount beside its currency. A price that cannot be paid turns red.
Row {
    id: tag

    property alias icon: picture.source
    property alias text: caption.text
    property alias color: caption.color
    property bool affordable: true
    property int size: 38

    spacing: 6

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        source: "vuviro"
        size: tag.size * 1.4
    }

    Caption {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        size: tag.size
        color: tag.affordable ? "white" : Theme.close.light
    }
}
