import QtQuick
import QtQuick.Layouts
import Kit

// Teams: the player's own with its members, or teams to join and a new one to found.
Dialog {
    title: "Quill Team"
    icon: "clan"
    panelWidth: 1640
    panelHeight: 900
    padding: 36

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        IconButton {
            objectName: "BackButton"
            x: -20
            y: -70
            icon: "back"
            visible: false
        }
        Item {
            objectName: "LoadingScreen"
            anchors.fill: parent

            Spinner {
                objectName: "LoadingSpinner"
                anchors.centerIn: parent
            }
            Label {
                objectName: "LoadingText"
                anchors.centerIn: parent
                width: parent.width - 80
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                size: 34
                visible: false
            }
        }
        RowLayout {
            objectName: "MyClanScreen"
            anchors.fill: parent
            spacing: 28
            visible: false

            Plate {
                Layout.preferredWidth: 460
                Layout.fillHeight: true

                Column {
                    anchors.fill: parent
                    anchors.margins: 26
                    spacing: 12

                    Label {
                        objectName: "ClanName"
                        width: parent.width
                        size: 40
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "ClanType"
                        size: 28
                    }
                    Label {
                        objectName: "ClanLeader"
                        width: parent.width
                        size: 28
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "ClanMembers"
                        size: 28
                    }
                    Label {
                        objectName: "ClanWins"
                        size: 28
                    }
                    Label {
                        objectName: "ClanWinStreak"
                        size: 28
                    }
                    Label {
                        objectName: "ClanShards"
                        size: 28
                    }
                    Label {
                        objectName: "ClanQuestions"
                        width: parent.width
                        size: 28
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "ClanQuestionStreak"
                        width: parent.width
                        size: 28
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "ClanCreated"
                        size: 26
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 16

                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: Theme.radius
                    color: Theme.paper.middle

                    ScrollView {
                        id: members

                        anchors.fill: parent
                        anchors.margins: 14

                        Column {
                            objectName: "MemberContainer"
                            width: members.innerWidth
                            spacing: 10
                        }
                    }
                }
                RowLayout {
                    spacing: 16

                    Button {
                        objectName: "RequestButton"
                        icon: "mail"
                        text: "Requests"
                        visible: false

                        Badge {
                            objectName: "NumOfRequests"
                            x: parent.width - width / 2 - 10
                            y: -16
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    ConfirmButton {
                        objectName: "InviteButton"
                        icon: "plus"
                        text: "Invite"
                    }
                    CancelButton {
                        objectName: "LeaveButton"
                        icon: "exit"
                        text: "LEAVE"
                    }
                }
            }
        }
        ColumnLayout {
            objectName: "JoinClanScreen"
            anchors.fill: parent
            spacing: 16
            visible: false

            RowLayout {
                spacing: 16

                Label {
                    text: "Teams to join"
                    size: 36
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "SearchButton"
                    icon: "eye"
                    text: "Search"
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 24

                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: Theme.radius
                    color: Theme.paper.middle

                    ScrollView {
                        id: toJoin

                        anchors.fill: parent
                        anchors.margins: 14

                        Column {
                            objectName: "ClansToJoinContainer"
                            width: toJoin.innerWidth
                            spacing: 10
                        }
                    }
                    Label {
                        objectName: "NoClansFoundText"
                        anchors.centerIn: parent
                        text: "No teams were found."
                        size: 32
                        visible: false
                    }
                }
                Rectangle {
                    Layout.preferredWidth: 640
                    Layout.fillHeight: true
                    radius: Theme.radius
                    color: Theme.paper.middle

                    Label {
                        objectName: "RequestNumberText"
                        x: 20
                        y: 14
                        size: 30
                    }
                    ScrollView {
                        id: invites

                        anchors.fill: parent
                        anchors.margins: 14
                        anchors.topMargin: 64

                        Column {
                            objectName: "InviteContainer"
                            width: invites.innerWidth
                            spacing: 10
                        }
                    }
                    Label {
                        objectName: "NoInvitesFoundText"
                        anchors.centerIn: parent
                        width: parent.width - 40
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "No invitations or requests yet."
                        size: 30
                        visible: false
                    }
                }
            }
        }
        Column {
            objectName: "CreateClanScreen"
            anchors.centerIn: parent
            spacing: 30
            visible: false

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "You are not in a team yet. Found one, or find one to join!"
                size: 36
            }
            Field {
                objectName: "Name"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 700
                icon: "clan"
                maximumLength: 20
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                IconButton {
                    objectName: "PrevType"
                    icon: "arrow-left"
                }
                Label {
                    objectName: "JoinType"
                    width: 260
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    size: 36
                }
                IconButton {
                    objectName: "NextType"
                    icon: "arrow-right"
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                Button {
                    objectName: "JoinClanButton"
                    icon: "eye"
                    text: "Find a team"
                }
                ConfirmButton {
                    objectName: "CreateButton"
                    icon: "check"
                    text: "Create"
                }
            }
        }
    }
}
