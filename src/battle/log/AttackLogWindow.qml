import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/widgets"

Dialog {
    title: "Battle Log"
    icon: "clock"
    tone: Theme.side
    panelWidth: 1640
    padding: 36

    RowLayout {
        spacing: 16

        MenuTab {
            objectName: "DefenseButton"
            Layout.fillWidth: true
            text: "Defenses"
            icon: "shield"
        }
        MenuTab {
            objectName: "AttackButton"
            Layout.fillWidth: true
            text: "Challenges"
            icon: "sword"
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 640

        ScrollView {
            id: view

            anchors.fill: parent

            Column {
                objectName: "LogContainer"
                width: view.innerWidth
                spacing: 16
            }
        }
        Label {
            objectName: "Message"
            anchors.centerIn: parent
            color: Theme.softInk
        }
    }
}
