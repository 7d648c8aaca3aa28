import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/widgets"

Dialog {
    title: "Dress Up"
    icon: "costume"
    panelWidth: 1720
    padding: 36

    RowLayout {
        spacing: 16

        MenuTab {
            objectName: "HeadsTab"
            Layout.fillWidth: true
            text: "Heads"
            icon: "person"
        }
        MenuTab {
            objectName: "CostumesTab"
            Layout.fillWidth: true
            text: "Costumes"
            icon: "costume"
        }
        MenuTab {
            objectName: "DancesTab"
            Layout.fillWidth: true
            text: "Dances"
            icon: "music"
        }
        MenuTab {
            objectName: "MessagesTab"
            Layout.fillWidth: true
            text: "Messages"
            icon: "bubble"
        }
        MenuTab {
            objectName: "PowersTab"
            Layout.fillWidth: true
            text: "Powers"
            icon: "sparkle"
        }
    }
    RewardList {
        objectName: "RewardList"
        Layout.fillWidth: true
        implicitHeight: 670
    }
}
