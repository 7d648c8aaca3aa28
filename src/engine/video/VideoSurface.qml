import QtQuick
import QtMultimedia

// Plays what the kit's Video asks for, and reports back to it.
Item {
    id: surface

    property Item control
    readonly property bool playing: control ? control.playing : false

    onPlayingChanged: playing ? player.play() : player.stop()

    // The player comes first so that it is destroyed first: Qt 6.4 would send its last frame to a picture already gone.
    MediaPlayer {
        id: player

        source: surface.control ? surface.control.address : ""
        videoOutput: picture
        onDurationChanged: surface.control.seconds = player.duration / 1000
        onErrorOccurred: surface.control.failed()
        onMediaStatusChanged: {
            if (player.mediaStatus === MediaPlayer.LoadedMedia)
                surface.control.prepared();
            else if (player.mediaStatus === MediaPlayer.EndOfMedia)
                surface.control.ended();
        }

        audioOutput: AudioOutput {
        }
    }

    VideoOutput {
        id: picture

        anchors.fill: parent
    }
}
