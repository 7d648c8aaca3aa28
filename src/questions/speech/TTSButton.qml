import QtQuick
import Kit

IconButton {
    id: button

    property bool loading: false
    property bool playing: false

    tone: playing ? Theme.gold : Theme.navigate
    icon: loading ? "" : playing ? "stop" : "speaker"

    Loader {
        anchors.centerIn: parent
        active: button.loading
        sourceComponent: Spinner {
            size: 60
        }
    }
}
