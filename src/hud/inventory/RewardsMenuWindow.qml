import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/widgets"

Dialog {
    title: "My Backpack"
    icon: "backpack"
    panelWidth: 1720
    padding: 36

    RowLayout {
        spacing: 16

        MenuTab {
            objectName: "AvatarTab"
            Layout.fillWidth: true
            text: "Avatar"
            icon: "person"
        }
        MenuTab {
            objectName: "TroopsTab"
            Layout.fillWidth: true
            text: "Figments"
            icon: "figment"
        }
        MenuTab {
            objectName: "BuildingsTab"
            Layout.fillWidth: true
            text: "Buildings"
            icon: "home"
        }
        MenuTab {
            objectName: "ConsumablesTab"
            Layout.fillWidth: true
            text: "Goodies"
            icon: "gift"
        }
        MenuTab {
            objectName: "WorldsTab"
            Layout.fillWidth: true
            text: "Worlds"
            icon: "world"
        }
    }
    RewardList {
        objectName: "RewardList"
        Layout.fillWidth: true
        implicitHeight: 670
    }
}
