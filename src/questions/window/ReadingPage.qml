import QtQuick
import Kit
import "../speech"

// A page that scrolls when it must. An arrow shows that there is more below.
Item {
    id: page

    default property alias content: column.data
    // The text keeps clear of the loudspeaker; answers, which have their own, may be this wide.
    readonly property real fullWidth: view.innerWidth - 12
    property bool pinsSpeaker: false
    property real glideDistance

    function turnDown() {
        glide.from = view.distance;
        glide.to = Math.min(view.range, view.distance + view.height * 0.7);
        glide.restart();
    }

    onGlideDistanceChanged: view.scrollTo(glideDistance)

    ScrollView {
        id: view

        objectName: "Scroll"
        anchors.fill: parent
        anchors.margins: 16
        anchors.leftMargin: 64

        Column {
            id: column

            width: page.fullWidth - Theme.touch - 20
            topPadding: 24
            bottomPadding: 20
            spacing: 14
        }
    }
    Item {
        anchors.fill: view
        clip: true

        TTSButton {
            objectName: "ReadAloud"
            x: page.fullWidth - width
            y: page.pinsSpeaker ? 24 : 64 - view.distance
        }
    }
    IconButton {
        objectName: "More"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: -20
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
