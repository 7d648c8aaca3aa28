import QtQuick

// The place where a VideoPlayer shows its picture. Qt Multimedia is large, so it is loaded only once there is a video.
Item {
    id: video

    property string address
    property bool playing
    property real seconds

    signal prepared
    signal ended
    signal failed

    Loader {
        anchors.fill: parent
        source: video.address ? "../../video/VideoSurface.qml" : ""
        onLoaded: item.control = video
        onStatusChanged: if (status === Loader.Error)
            video.failed()
    }
}
