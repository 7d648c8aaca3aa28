import QtQuick
import QtQuick.Layouts
import Kit
import "../login"

FormPanel {
    id: form

    title: "Your Grade"
    icon: "book"

    Advice {
        figment: "green"
        text: "What grade are you in?\nWe will pick stories just for you."
    }

    Row {
        objectName: "grades"
        Layout.alignment: Qt.AlignHCenter
        spacing: 14

        Repeater {
            model: [Theme.close, Theme.gold, Theme.grass, Theme.aqua, Theme.navigate, Theme.violet]

            Card {
                id: card

                objectName: "grade-" + text
                width: 131
                height: 170
                text: index + 1
                color: selected ? modelData.middle : hovered ? Theme.paper.light : "white"
                edge: modelData.dark

                Caption {
                    anchors.centerIn: parent
                    text: card.text === "6" ? "6+" : card.text
                    size: 80
                    color: card.selected ? "white" : modelData.middle
                }

                Picture {
                    x: parent.width - 44
                    y: -20
                    visible: card.selected
                    source: "right"
                    size: 56
                }
            }
        }
    }

    StepButtons {
        step: 4
        waiting: !form.enabled
        confirmText: "Done"
    }
}
