import QtQuick

Item {
    width: parent.width
    height: grid.height

    Grid {
        id: grid

        objectName: "Cards"
        width: parent.width
        columns: 2
        columnSpacing: 110
        rowSpacing: 20
        verticalItemAlignment: Grid.AlignVCenter
    }
}
