import QtQuick
import Kit
import "../summary"

Panel {
    id: sidebar

    property bool passageShown: false
    readonly property real innerWidth: width - 56

    width: 340
    tone: Theme.side
    color: tone.middle

    Item {
        id: top

        objectName: "Container-Top"
        x: 28
        y: 24
        width: sidebar.innerWidth
        height: 310

        CloseButton {
            objectName: "Button-Close"
            anchors.right: parent.right
        }
        Button {
            objectName: "Button-Passage"
            anchors.bottom: parent.bottom
            width: parent.width
            stacked: true
            size: 36
            tone: sidebar.passageShown ? Theme.gold : Theme.navigate
            icon: sidebar.passageShown ? "help" : "book"
            text: sidebar.passageShown ? "QUESTION" : "PASSAGE"
        }
    }
    Column {
        x: 28
        y: (top.y + top.height + bottom.y - height) / 2
        width: sidebar.innerWidth
        spacing: 14

        Column {
            objectName: "Container-Streak-Questions"
            width: parent.width
            spacing: 2

            StreakFlame {
                objectName: "Flame"
                anchors.horizontalCenter: parent.horizontalCenter
                size: assignment.visible ? 130 : 200
            }
            Caption {
                width: parent.width
                text: "in a row"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: assignment.visible ? 4 : 28
                spacing: 10

                Picture {
                    source: "right"
                    size: 56
                }
                Caption {
                    objectName: "TotalCorrect"
                    height: 56
                    size: 40
                }
                Caption {
                    height: 56
                    text: "right"
                    size: Theme.smallText
                }
            }
        }
        Column {
            id: assignment

            objectName: "Container-Assignment"
            width: parent.width
            visible: false
            spacing: 6

            Bar {
                objectName: "AssignmentProgress"
                width: parent.width
            }
            Label {
                objectName: "DueDate"
                width: parent.width
                size: 26
                color: "white"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Item {
        id: bottom

        x: 28
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        width: sidebar.innerWidth
        height: 190

        Spinner {
            anchors.centerIn: parent
            visible: !answer.visible && !next.visible
        }
        ConfirmButton {
            id: answer

            objectName: "Button-Answer"
            anchors.fill: parent
            stacked: true
            iconSize: 64
            size: 36
        }
        Button {
            id: next

            objectName: "Button-Next"
            anchors.fill: parent
            visible: false
            stacked: true
            iconSize: 64
            size: 36
            tone: Theme.gold
            icon: "arrow-right"
            // Two short lines read at this size; one long one shrinks until the words run together.
            text: "NEXT\nQUESTION"

            // It starts small, so that a double tap on the answer button seldom skips the verdict.
            NumberAnimation on scale  {
                from: 0.05
                to: 1
                duration: 350
                easing.type: Easing.InQuart
                running: next.visible
            }
        }
    }
}
