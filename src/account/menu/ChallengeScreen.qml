import QtQuick
import QtQuick.Layouts
import Kit

Item {
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        RowLayout {
            spacing: 20

            Badge {
                objectName: "SeasonNum"
            }
            Label {
                objectName: "SeasonName"
                Layout.fillWidth: true
                size: Theme.titleText
                elide: Text.ElideRight
            }
            Label {
                objectName: "SeasonTimeLeft"
                color: Theme.softInk
            }
        }
        Bar {
            objectName: "SeasonProgressBar"
            Layout.fillWidth: true
            tone: Theme.violet
        }
        ScrollView {
            id: scroll

            objectName: "ChallengeLists"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                width: scroll.innerWidth
                spacing: 24

                ChallengeList {
                    objectName: "SeasonalChallenges"
                }
                ChallengeList {
                    objectName: "DailyChallenges"
                }
                ChallengeList {
                    objectName: "WeeklyChallenges"
                }
            }
        }
        Label {
            objectName: "NoSeason"
            Layout.alignment: Qt.AlignHCenter
            visible: false
            text: "There are no challenges right now. Come back when the next season begins!"
        }
    }
}
