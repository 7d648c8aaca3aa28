import QtQuick

Picture {
    id: spinner

    source: "spinner"

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
        running: spinner.visible
    }
}
