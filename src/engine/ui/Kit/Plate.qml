import QtQuick

// An outlined face on a thick lower edge: what panels, cards and buttons are made of. Children go on the face.
Item {
    id: plate

    default property alias content: face.data
    readonly property Item container: face
    property Tone tone: Theme.paper
    property color color: tone.light
    property color edge: tone.dark
    property real radius: Theme.radius
    property real depth: 10
    property real sink: 0
    property real outline: Theme.outline

    data: [
        Rectangle {
            y: plate.height - height
            width: plate.width
            height: Math.min(face.height, 2 * plate.radius + plate.depth)
            visible: plate.depth > 0
            radius: plate.radius
            color: plate.edge
            border.color: Theme.ink
            border.width: plate.outline
        },
        Rectangle {
            id: face

            y: plate.sink
            width: plate.width
            height: plate.height - plate.depth
            radius: plate.radius
            color: plate.color
            border.color: Theme.ink
            border.width: plate.outline
        }
    ]
}
