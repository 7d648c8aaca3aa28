import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Which Grade Are You In?"
    icon: "book"
    panelWidth: 1200

    ReadingText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Your questions come from the grade that you choose."
    }
    RowLayout {
        objectName: "GradeButtons"
        Layout.alignment: Qt.AlignHCenter
        spacing: 20

        Card {
            objectName: "Grade1"
            property string grade: "1"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 150

            Caption {
                objectName: "gradeText"
                anchors.centerIn: parent
                size: 64
                text: "1"
            }
        }

        Card {
            objectName: "Grade2"
            property string grade: "2"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 150

            Caption {
                objectName: "gradeText"
                anchors.centerIn: parent
                size: 64
                text: "2"
            }
        }

        Card {
            objectName: "Grade3"
            property string grade: "3"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 150

            Caption {
                objectName: "gradeText"
                anchors.centerIn: parent
                size: 64
                text: "3"
            }
        }

        Card {
            objectName: "Grade4"
            property string grade: "4"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 150

            Caption {
                objectName: "gradeText"
                anchors.centerIn: parent
                size: 64
                text: "4"
            }
        }

        Card {
            objectName: "Grade5"
            property string grade: "5"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 150

            Caption {
                objectName: "gradeText"
                anchors.centerIn: parent
                size: 64
                text: "5"
            }
        }

        Card {
            objectName: "Grade6"
            property string grade: "6"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 150

            Caption {
                objectName: "gradeText"
                anchors.centerIn: parent
                size: 64
                text: "6+"
            }
        }
    }
    ConfirmButton {
        objectName: "SubmitGrade"
        Layout.alignment: Qt.AlignHCenter
        icon: "check"
        text: "That's My Grade"
    }
}
