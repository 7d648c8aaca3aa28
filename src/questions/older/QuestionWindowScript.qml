import QtQuick
import Kit
import "../summary"

// The older question window: the passage, a lesson of several pages, and the question with one answer widget, which
// the bar below turns between.
Item {
    id: window

    anchors.fill: parent

    Shade {
    }
    Panel {
        id: frame

        anchors.centerIn: parent
        width: Math.min(parent.width - 96, 1840)
        height: Math.min(parent.height - 64, 1300)

        Item {
            id: header

            x: 40
            y: 24
            width: parent.width - 80
            height: 120

            Picture {
                id: book

                objectName: "PassageIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: "book"
                size: 88
            }
            Picture {
                objectName: "QuestionIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: "help"
                size: 88
            }
            Label {
                objectName: "Title"
                x: book.width + 24
                width: streak.x - x - 24
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.titleText
                color: Theme.side.middle
                elide: Text.ElideRight
            }
            Row {
                id: streak

                objectName: "Streak"
                anchors.right: close.left
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Picture {
                    objectName: "TimeBoostIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "boost"
                    size: 72
                }
                StreakFlame {
                    objectName: "Flame"
                    size: 110
                }
                Label {
                    objectName: "Highscore"
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.smallText
                    color: Theme.softInk
                }
            }
            CloseButton {
                id: close

                objectName: "Button-Close"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Item {
            id: body

            x: 16
            y: header.y + header.height + 8
            width: parent.width - 32
            height: bar.y - y - 16

            OlderPage {
                objectName: "Panel-Passage"
                anchors.fill: parent

                Column {
                    objectName: "QuestionContainer"
                    width: parent.width
                    spacing: 26
                }
            }
            OlderPage {
                id: questionPage

                objectName: "Panel-Question"
                anchors.fill: parent

                Column {
                    objectName: "QuestionLines"
                    width: parent.width
                    spacing: 14
                }
                Label {
                    objectName: "ResultText"
                    width: parent.width
                    size: Theme.bodyText
                    color: Theme.softInk
                }
                Item {
                    objectName: "Widget"
                    width: parent.width
                    height: childrenRect.height
                }
            }
        }
        Item {
            objectName: "ResultPanel"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Qt.alpha(Theme.paper.light, 0.6)
            }
            Caption {
                objectName: "ResultLabel"
                anchors.centerIn: parent
                size: 120
            }
        }
        Row {
            id: bar

            x: 40
            y: parent.height - 144
            height: 104
            spacing: 24

            Button {
                objectName: "ActionButton"
                tone: Theme.gold
                icon: "book"
            }
            Button {
                objectName: "ReadAloud"
                icon: "speaker"
                text: "READ TO ME"
            }
            Button {
                objectName: "PauseButton"
                tone: Theme.gold
                icon: "stop"
                text: "PAUSE"
            }
            Spinner {
                objectName: "Loading"
                anchors.verticalCenter: parent.verticalCenter
                size: 72
            }
            Button {
                objectName: "HintButton"
                tone: Theme.aqua
                icon: "info"
                text: "HINT"
            }
        }
        Row {
            x: parent.width - width - 40
            y: bar.y
            height: 104
            spacing: 24

            Button {
                objectName: "SeeAnswerButton"
                tone: Theme.gold
                icon: "eye"
                text: "SEE ANSWER"
            }
            ConfirmButton {
                objectName: "BackToHavenButton"
                icon: "home"
                text: "BACK TO HAVEN"
            }
            ConfirmButton {
                objectName: "SubmitButton"
                icon: "check"
                text: "SUBMIT"
            }
        }
        Item {
            objectName: "LoadingContent"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.paper.light
            }
            Column {
                anchors.centerIn: parent
                spacing: Theme.gap

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Label {
                    objectName: "LoadingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.softInk
                }
            }
        }
        Item {
            objectName: "Lesson"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.paper.light
            }
            Ribbon {
                objectName: "LessonTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                maximumWidth: parent.width - 400
                tone: Theme.violet
            }
            IconButton {
                objectName: "LessonRead"
                x: 40
                y: 24
                icon: "speaker"
            }
            CloseButton {
                objectName: "LessonClose"
                x: parent.width - width - 40
                y: 24
            }
            Picture {
                objectName: "LessonAvatar"
                x: 40
                y: parent.height - height - 150
                source: "scenery/figment-green"
                size: 220
            }
            ScrollView {
                id: mask

                objectName: "Mask"
                x: 300
                y: 150
                width: parent.width - 560
                height: parent.height - 320

                Column {
                    objectName: "PassageContainer"
                    width: mask.innerWidth - 16
                    spacing: 24
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 40
                spacing: 40

                IconButton {
                    objectName: "BackButton"
                    icon: "arrow-left"
                }
                Label {
                    objectName: "PageNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.titleText
                    color: Theme.ink
                }
                IconButton {
                    objectName: "NextButton"
                    icon: "arrow-right"
                }
            }
        }
    }
}
