import QtQuick
import Kit

Item {
    anchors.centerIn: parent
    width: Math.min(parent.width - 96, 1840)
    height: Math.min(parent.height - 64, 1300)

    Panel {
        anchors.fill: parent
        anchors.rightMargin: sidebar.width + 32

        ReadingPage {
            objectName: "Panel-Passage"
            anchors.fill: parent
            hasMargin: true

            Row {
                width: parent.width
                spacing: 20

                Picture {
                    source: "book"
                    size: 88
                }
                Label {
                    objectName: "Title"
                    width: parent.width - 108
                    height: Math.max(88, implicitHeight)
                    size: Theme.titleText
                    color: Theme.side.middle
                }
            }
            Label {
                objectName: "Citation"
                width: parent.width
                size: Theme.smallText
                color: Theme.softInk
            }
            Column {
                objectName: "Paragraphs"
                width: parent.width
                spacing: 30
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 16
                spacing: 16

                Picture {
                    source: "scenery/figment-green"
                    size: 112
                }
                Label {
                    height: 124
                    text: "Ready? Tap QUESTION."
                    color: Theme.softInk
                }
            }
        }
        ReadingPage {
            id: questionPage

            objectName: "Panel-Question"
            anchors.fill: parent
            anchors.bottomMargin: feedback.visible ? feedback.height + 6 : 0
            // The loudspeaker keeps beside the question when the task above it goes.
            readAloudY: task.visible ? 52 : 52 - task.height - 14

            Label {
                id: task

                objectName: "Description"
                // Once the answer is checked the task is done, and the verdict needs its room.
                visible: !feedback.visible
                width: parent.width
                size: 32
                color: Theme.softInk
            }
            Column {
                objectName: "Paragraphs"
                width: parent.width
                bottomPadding: 24
                spacing: 20
            }
            Column {
                objectName: "Answers"
                width: questionPage.fullWidth
            }
        }
        AnswerFeedbackView {
            id: feedback

            objectName: "Panel-CorrectAnswerFeedback"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            visible: false
            // The verdict takes the bottom of the page, and the last answers are brought up above it.
            onVisibleChanged: if (visible)
                Qt.callLater(questionPage.showEnd)
        }
    }
    Sidebar {
        id: sidebar

        objectName: "Panel-Sidebar"
        anchors.right: parent.right
        height: parent.height
    }
    Item {
        id: tracker

        signal touched

        objectName: "Tracker"
        anchors.fill: parent

        // It only watches: every press still reaches what lies below.
        PointHandler {
            onActiveChanged: if (active)
                tracker.touched()
        }
    }
}
