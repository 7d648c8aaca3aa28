import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    component Topic: Button {
        implicitWidth: 290
        implicitHeight: 200
        stacked: true
        iconSize: 116
        size: 36
    }

    title: "How to Play"
    icon: "help"
    tone: Theme.navigate
    panelWidth: 1340

    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 4
        spacing: 24

        Topic {
            objectName: "GameMission"
            icon: "crown"
            text: "Mission"
            tone: Theme.violet
        }
        Topic {
            objectName: "Time"
            icon: "hourglass"
            text: "Time"
            tone: Theme.navigate
        }
        Topic {
            objectName: "Zodev"
            icon: "zodev"
            text: "Zodev"
            tone: Theme.confirm
        }
        Topic {
            objectName: "Elixir"
            icon: "ridiravurev"
            text: "Ridiravurev"
            tone: Theme.aqua
        }
        Topic {
            objectName: "Build"
            icon: "builder"
            text: "Building"
            tone: Theme.gold
        }
        Topic {
            objectName: "Upgrade"
            icon: "upgrade"
            text: "Upgrading"
            tone: Theme.aqua
        }
        Topic {
            objectName: "TrainTroops"
            icon: "figment"
            text: "Figments"
            tone: Theme.confirm
        }
        Topic {
            objectName: "Challenge"
            icon: "challenge"
            text: "Challenges"
            tone: Theme.close
        }
        Topic {
            objectName: "Rewards"
            icon: "chest"
            text: "Rewards"
            tone: Theme.violet
        }
        Topic {
            objectName: "VUviro"
            icon: "vuviro"
            text: "VUviro"
            tone: Theme.navigate
        }
        Topic {
            objectName: "Shield"
            icon: "shield"
            text: "Shield"
            tone: Theme.gold
        }
    }
    Button {
        objectName: "Back"
        Layout.alignment: Qt.AlignHCenter
        tone: Theme.side
        icon: "back"
        text: "Back"
    }
}
