import QtQuick
import Kit

Plate {
    id: banner

    property bool correct: false

    height: 196
    radius: 32
    depth: 8
    tone: correct ? Theme.confirm : Theme.close
    color: correct ? tone.light : "#ffb8ad"
    onVisibleChanged: if (visible)
        entrance.restart()

    ParallelAnimation {
        id: entrance

        NumberAnimation {
            target: banner
            property: "scale"
            from: 0.85
            to: 1
            duration: 260
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: figment
            property: "hop"
            from: 0
            to: banner.correct ? 3 : 0
            duration: 1200
        }
    }
    Picture {
        id: figment

        property real hop

        x: 16
        y: 18 - 50 * Math.abs(Math.sin(hop * Math.PI))
        width: 130
        height: 150
        source: banner.correct ? "scenery/figment-orange" : "scenery/figment-violet"
    }
    Column {
        x: 150
        anchors.verticalCenter: parent.verticalCenter
        width: 300

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            source: banner.correct ? "right" : "wrong"
            size: 88
        }
        Caption {
            objectName: "Verdict"
            width: parent.width
            size: 52
            // Dark on the light banner, so that it reads as well as body text.
            color: Theme.ink
            outline: "white"
        }
    }
    Item {
        objectName: "Injected"
        anchors.fill: parent
        anchors.margins: 16
        anchors.leftMargin: 466
    }
    Loader {
        x: 300
        active: banner.correct
        source: "Confetti.qml"
    }
}
