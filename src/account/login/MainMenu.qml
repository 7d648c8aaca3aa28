import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/boot"
import "../registration"

Landscape {
    id: menu

    Item {
        id: stage

        anchors.centerIn: parent
        width: parent.width
        height: 1080

        // It starts where the loading screen had it, and makes room for the forms.
        Logo {
            property real settled

            anchors.horizontalCenter: parent.horizontalCenter
            y: 150 - 112 * settled
            scale: 1 - 0.28 * settled
            transformOrigin: Item.Top

            NumberAnimation on settled  {
                from: 0
                to: 1
                duration: 300
                easing.type: Easing.OutCubic
            }
        }

        Item {
            id: forms

            y: 220
            width: parent.width
            height: visibleChildren[0]?.height ?? 0

            LoginForm {
                objectName: "login-form"
                visible: true
            }

            AccountTypeForm {
                objectName: "create-brimwold-account"
            }

            ClassCodeForm {
                objectName: "enter-your-classcode"
            }

            ParentEmailForm {
                objectName: "playing-at-home"
            }

            NameForm {
                objectName: "who-are-you"
            }

            PasswordForm {
                objectName: "set-your-password"
            }

            GradeForm {
                objectName: "grade-selection-screen"
            }

            WelcomeForm {
                objectName: "welcome-to-brimwold"
            }

            FormPanel {
                objectName: "wait-for-browser"
                title: "One Moment"
                icon: "world"

                ReadingText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Sign in on the page that just opened.\nThen come back here!"
                }

                HoppingFigments {
                    Layout.alignment: Qt.AlignHCenter
                }

                CancelButton {
                    objectName: "cancel-btn"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Cancel"
                }
            }
        }

        MessageBubble {
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            textWidth: 800
            y: Math.min(forms.y + forms.height + 16, stage.height - height - 8)
            visible: false
        }
    }

    IconButton {
        objectName: "sound-toggle"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        tone: selected ? Theme.navigate : Theme.side
        icon: selected ? "speaker" : "speaker-off"
    }

    Caption {
        objectName: "version"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        size: Theme.smallText
    }
}
