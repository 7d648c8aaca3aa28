import QtQuick
import Kit

Item {
    id: logo

    property int size: 180

    implicitWidth: name.implicitWidth
    implicitHeight: name.implicitHeight

    Picture {
        x: name.width - size * 0.28
        y: -size * 0.22
        source: "quill"
        size: logo.size * 1.15
    }

    Caption {
        y: logo.size * 0.06
        text: name.text
        size: logo.size
        color: Theme.gold.dark
    }

    Caption {
        id: name

        text: "Quillhaven"
        size: logo.size
        color: Theme.gold.middle
    }
}
