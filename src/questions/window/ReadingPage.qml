import QtQuick
import Kit
import "../speech"

// A page that scrolls when it must. An arrow shows that there is more below.
Item {
    id: page

    default property alias content: column.data
    // The text keeps clear of the loudspeaker; answers, which have their own, may be this wide.
    readonly property real fullWidth: view.innerWidth - 12
    // Nothing scrolls through the right margin, so the buttons can stay there.
    property bool hasMargin: false
    // Where the loudspeaker stands beside the first lines, as far down as the page's content puts them.
    property real readAloudY: 52
    property real glideDistance

    function turnDown() {
        glide.from = view.distance;
        glide.to = Math.min(view.range, view.distance + view.height * 0.7);
        glide.restart();
    }

    function showEnd() {
        glide.from = view.distance;
        glide.to = view.range;
        glide.restart();
    }

    onGlideDistanceChanged: view.scrollTo(glideDistance)

    ScrollView {
        id: view

        objectName: "Scroll"
        anchors.fill: parent
        anchors.margins: 16
        anchors.leftMargin: 64
        anchors.topMargin: 22
        anchors.bottomMargin: 22

        Column {
            id: column

            width: page.fullWidth - Theme.touch - 20
            topPadding: 18
            bottomPadding: 6
            spacing: 14
        }
    }
    Item {
        anchors.fill: view
        clip: true

        TTSButton {
            objectName: "ReadAloud"
            x: page.fullWidth - width
            y: page.hasMargin ? 14 : page.readAloudY - view.distance
        }
    }
    Rectangle {
        x: view.x
        anchors.bottom: view.bottom
        width: view.innerWidth
        height: 70
        visible: more.visible
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(Theme.paper.light, 0)
            }
            GradientStop {
                position: 1
                color: Theme.paper.light
            }
        }
    }
    IconButton {
        id: more

        objectName: "More"
        x: page.hasMargin ? view.x + page.fullWidth - width : (page.width - width) / 2
        y: page.height - height + (page.hasMargin ? -32 : 28)
        visible: view.range - view.distance > 30
        tone: Theme.gold
        icon: "arrow-down"
        onClicked: page.turnDown()
    }
    NumberAnimation {
        id: glide

        target: page
        property: "glideDistance"
        duration: 400
        easing.type: Easing.InOutQuad
    }
}
