import QtQuick
import Kit
import "../../hud/overlay"

// The achievements on the base: up to three cards that slide out beside the HUD's buttons, the button that folds them
// away, and the one that opens the achievement window.
Item {
    id: strip

    property bool open: false
    property real containerHeight: 0
    property real carrotSize: 0

    width: 290
    height: containerHeight + carrotSize + 24

    Item {
        width: 290
        height: strip.containerHeight
        clip: true

        Column {
            objectName: "AchievementContainer"
            x: strip.open ? 0 : -width - 30
            spacing: 10

            Behavior on x  {
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
    IconButton {
        objectName: "Carrot"
        y: strip.containerHeight + 12
        width: strip.carrotSize
        visible: strip.carrotSize > 0
        tone: Theme.confirm
        icon: strip.open ? "arrow-left" : "arrow-right"
        Behavior on x  {
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutCubic
            }
        }
    }
    Button {
        objectName: "AchievementWindowButton"
        x: strip.carrotSize + 12
        y: strip.containerHeight + 12
        width: 280 - x
        height: Theme.touch
        tone: Theme.confirm
        icon: "medal"
        iconSize: 56
        text: "All"
        size: 30
        visible: false
    }
    GuideArrow {
        objectName: "Arrow"
        side: Qt.RightEdge
    }
}
