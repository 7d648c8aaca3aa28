import QtQuick
import QtQuick.Layouts
import Kit
import "../../core/boot"
import "../login"
import "../settings"
import "../../core/forms"

// The classic sign-in screen: a board on the left with one form at a time, and the haven's welcome on the right.
Landscape {
    id: screen

    Item {
        id: stage

        anchors.centerIn: parent
        width: parent.width
        height: 1080

        Column {
            x: stage.width / 2 + 80
            y: 260
            width: stage.width / 2 - 160
            spacing: 32

            Logo {
                anchors.horizontalCenter: parent.horizontalCenter
                scale: 0.8
            }
            HoppingFigments {
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                width: place.implicitWidth + 64
                height: 112
                radius: 56
                color: Theme.paper.light

                RowLayout {
                    id: place

                    anchors.centerIn: parent
                    spacing: 24

                    Caption {
                        objectName: "locationText"
                        size: 40
                    }
                    IconButton {
                        objectName: "changeLocation"
                        tone: Theme.side
                        icon: "swap"
                    }
                }
            }
        }

        Item {
            id: board

            x: Math.max(24, stage.width / 2 - 980)
            y: 90
            width: 940
            height: 960

            Item {
                id: forms

                width: parent.width
                height: visibleChildren[0]?.height ?? 0

                FormPanel {
                    objectName: "signInForm"
                    title: "Sign In"
                    icon: "person"
                    spacing: 18
                    visible: true

                    Field {
                        objectName: "inputUsername"
                        Layout.fillWidth: true
                        icon: "person"
                        placeholder: "Username"
                    }
                    PasswordField {
                        objectName: "inputPassword"
                        Layout.fillWidth: true
                        placeholder: "Password"
                    }
                    RowLayout {
                        spacing: Theme.gap

                        Checkbox {
                            objectName: "rememberMeToggle"
                            Layout.fillWidth: true
                            text: "Remember me"
                        }
                        ConfirmButton {
                            objectName: "SignIn"
                            Layout.preferredWidth: 340
                            icon: "play"
                            text: "SIGN IN"
                        }
                    }
                    Label {
                        Layout.topMargin: 8
                        text: "New here?"
                    }
                    RowLayout {
                        spacing: 16

                        Button {
                            objectName: "withClass"
                            Layout.fillWidth: true
                            tone: Theme.gold
                            icon: "school"
                            text: "With My Class"
                        }
                        Button {
                            objectName: "atHome"
                            Layout.fillWidth: true
                            tone: Theme.gold
                            icon: "home"
                            text: "At Home"
                        }
                    }
                    RowLayout {
                        spacing: 16

                        Button {
                            objectName: "teacher"
                            Layout.fillWidth: true
                            tone: Theme.side
                            icon: "pencil"
                            text: "I'm a Teacher"
                        }
                        Button {
                            objectName: "googleButton"
                            Layout.fillWidth: true
                            icon: "world"
                            text: "Google"
                        }
                        Button {
                            objectName: "cleverButton"
                            Layout.fillWidth: true
                            icon: "school"
                            text: "Clever"
                        }
                        Button {
                            objectName: "appleButton"
                            Layout.fillWidth: true
                            icon: "link"
                            text: "Apple"
                        }
                    }
                    RowLayout {
                        objectName: "grownUpLinks"
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 16

                        Button {
                            objectName: "termsLink"
                            tone: Theme.stone
                            icon: "book"
                            size: 30
                            text: "Terms"
                        }
                        Button {
                            objectName: "privacyLink"
                            tone: Theme.stone
                            icon: "lock"
                            size: 30
                            text: "Privacy"
                        }
                    }
                }

                FormPanel {
                    objectName: "classCodeForm"
                    title: "Class Code"
                    icon: "school"

                    Advice {
                        figment: "orange"
                        text: "Type the code that your teacher gave you."
                    }
                    RowLayout {
                        spacing: 16

                        Field {
                            objectName: "inputClassCode"
                            Layout.fillWidth: true
                            icon: "school"
                            placeholder: "Class code"
                        }
                        Picture {
                            objectName: "okIcon"
                            source: "right"
                            size: 72
                        }
                        Picture {
                            objectName: "errorIcon"
                            source: "wrong"
                            size: 72
                        }
                    }
                    RowLayout {
                        CancelButton {
                            objectName: "classCodeBack"
                            icon: "arrow-left"
                            text: "Back"
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        ConfirmButton {
                            objectName: "nextClassCode"
                            icon: "arrow-right"
                            text: "Next"
                        }
                    }
                }

                FormPanel {
                    objectName: "parentEmailForm"
                    title: "Playing at Home"
                    icon: "home"

                    Advice {
                        figment: "green"
                        text: "A grown-up types their e-mail address here."
                    }
                    Field {
                        objectName: "inputParentEmail"
                        Layout.fillWidth: true
                        icon: "mail"
                        placeholder: "Grown-up's e-mail address"
                    }
                    RowLayout {
                        CancelButton {
                            objectName: "parentEmailBack"
                            icon: "arrow-left"
                            text: "Back"
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        ConfirmButton {
                            objectName: "parentEmailNext"
                            icon: "arrow-right"
                            text: "Next"
                        }
                    }
                }

                FormPanel {
                    objectName: "teacherLoginForm"
                    title: "For Teachers"
                    icon: "pencil"

                    ReadingText {
                        Layout.fillWidth: true
                        text: "Sign in to choose one of your classes for a new player."
                    }
                    Field {
                        objectName: "inputTeacherUsername"
                        Layout.fillWidth: true
                        icon: "mail"
                        placeholder: "Teacher's e-mail or name"
                    }
                    PasswordField {
                        objectName: "inputTeacherPassword"
                        Layout.fillWidth: true
                        placeholder: "Password"
                    }
                    RowLayout {
                        CancelButton {
                            objectName: "teacherBack"
                            icon: "arrow-left"
                            text: "Back"
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        ConfirmButton {
                            objectName: "teacherSignIn"
                            icon: "play"
                            text: "SIGN IN"
                        }
                    }
                }

                FormPanel {
                    objectName: "homeOrSchoolForm"
                    title: "Where Are You?"
                    icon: "world"

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 40

                        Button {
                            objectName: "atHomeNow"
                            stacked: true
                            Layout.preferredWidth: 300
                            tone: Theme.grass
                            icon: "home"
                            text: "Home"
                        }
                        Button {
                            objectName: "atSchoolNow"
                            stacked: true
                            Layout.preferredWidth: 300
                            tone: Theme.navigate
                            icon: "school"
                            text: "School"
                        }
                    }
                }

                SignUpWizard {
                    objectName: "signUpForm"
                }
            }

            MessageBubble {
                objectName: "textError"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.min(board.height - height, forms.height + 16)
                textWidth: 760
                visible: false
            }
        }
    }

    Item {
        objectName: "ChooseClassPopup"
        anchors.fill: parent
        visible: false

        Dialog {
            title: "Choose a Class"
            icon: "school"
            panelWidth: 1000

            ReadingText {
                objectName: "ClassPopupMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "You have no classes yet."
            }
            ColumnLayout {
                objectName: "classListContainer"
                Layout.fillWidth: true
                spacing: 14
            }
        }
    }

    Item {
        objectName: "confirmRememberMe"
        anchors.fill: parent
        visible: false

        Dialog {
            title: "Remember Me?"
            icon: "key"
            closable: false
            panelWidth: 1000

            ReadingText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Only on your own computer: the password is kept here, so that anyone at it can sign in as you."
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 48

                CancelButton {
                    objectName: "rememberNo"
                    text: "No"
                }
                ConfirmButton {
                    objectName: "rememberYes"
                    text: "Yes"
                }
            }
        }
    }

    ParentGate {
        objectName: "ParentGateFab"
        visible: false
    }

    IconButton {
        objectName: "MusicButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        tone: selected ? Theme.navigate : Theme.side
        icon: selected ? "music" : "speaker-off"
    }

    Caption {
        objectName: "versionText"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        size: Theme.smallText
    }
}
