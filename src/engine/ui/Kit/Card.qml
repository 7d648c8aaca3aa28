import QtQuick

// A white tile that can be pressed and selected. Children go on its face.
Pressable {
    id: card

    default property alias content: plate.content
    readonly property Item container: plate.container
    property color color: !usable ? Theme.stone.light : selected ? Theme.navigate.light : hovered ? Theme.paper.light : "white"
    property color edge: !usable ? Theme.stone.dark : selected ? Theme.navigate.dark : Theme.paper.dark
    property alias radius: plate.radius

    data: Plate {
        id: plate

        anchors.fill: parent
        color: card.color
        edge: card.edge
        depth: 8
        sink: card.down ? 5 : 0
        outline: card.selected ? 6 : Theme.outline
    }
}
