import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/overlay"

// Every achievement, in five tabs, each with how many of its achievements are complete.
Dialog {
    title: "GOALS"
    icon: "medal"
    tone: Theme.confirm
    panelWidth: 1700
    panelHeight: 960
    padding: 40

    component CountedTab: Tab {
        id: tab

        property string count

        width: 300
        stacked: false
        iconSize: 48
        size: 28

        Badge {
            objectName: "Count"
            x: parent.width - width + 10
            y: -18
            text: tab.count
            size: 26
            visible: tab.count !== ""
        }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        CountedTab {
            objectName: "AllTab"
            icon: "medal"
            text: "All"
        }
        CountedTab {
            objectName: "BuildingTab"
            icon: "builder"
            text: "Buildings"
        }
        CountedTab {
            objectName: "FigmentTab"
            icon: "figment"
            text: "Figments"
        }
        CountedTab {
            objectName: "ChallengeTab"
            icon: "challenge"
            text: "Challenges"
        }
        CountedTab {
            objectName: "QuestionTab"
            icon: "book"
            text: "Reading"
        }
    }
    ScrollView {
        id: list

        objectName: "AchievementList"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            objectName: "AchievementContainer"
            // The rows take the room there is, up to their full width, so that their buttons stay whole.
            width: Math.min(1560, list.innerWidth)
            x: Math.max(0, (list.innerWidth - width) / 2)
            spacing: 14
            topPadding: 6
            bottomPadding: 6
        }
    }
    // Points at the close button, which the tutorial asks for.
    GuideArrow {
        objectName: "TutorialArrow"
        parent: closeButton
        side: Qt.LeftEdge
    }
}
