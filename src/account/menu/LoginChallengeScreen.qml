import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/thumbnails"

Item {
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        Caption {
            objectName: "CurrentDayText"
            Layout.alignment: Qt.AlignHCenter
            size: Theme.titleText
        }
        ReadingText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Come back every day for a gift. Seven days in a row fill the week!"
        }
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 4
            rowSpacing: 20
            columnSpacing: 20

            Rectangle {
                objectName: "Day1"
                Layout.preferredWidth: 290
                Layout.preferredHeight: 250
                radius: Theme.radius
                property bool unlocked: false
                color: unlocked ? Theme.gold.middle : Theme.paper.light
                border.color: unlocked ? Theme.gold.dark : Theme.paper.dark
                border.width: Theme.outline

                Caption {
                    objectName: "DayText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 34
                    text: "Day 1"
                }
                AssetThumbnail {
                    objectName: "AssetThumb"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 20
                    width: 200
                    height: 150
                }
                Picture {
                    objectName: "Check"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    source: "check"
                    size: 64
                    visible: false
                }
            }

            Rectangle {
                objectName: "Day2"
                Layout.preferredWidth: 290
                Layout.preferredHeight: 250
                radius: Theme.radius
                property bool unlocked: false
                color: unlocked ? Theme.gold.middle : Theme.paper.light
                border.color: unlocked ? Theme.gold.dark : Theme.paper.dark
                border.width: Theme.outline

                Caption {
                    objectName: "DayText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 34
                    text: "Day 2"
                }
                AssetThumbnail {
                    objectName: "AssetThumb"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 20
                    width: 200
                    height: 150
                }
                Picture {
                    objectName: "Check"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    source: "check"
                    size: 64
                    visible: false
                }
            }

            Rectangle {
                objectName: "Day3"
                Layout.preferredWidth: 290
                Layout.preferredHeight: 250
                radius: Theme.radius
                property bool unlocked: false
                color: unlocked ? Theme.gold.middle : Theme.paper.light
                border.color: unlocked ? Theme.gold.dark : Theme.paper.dark
                border.width: Theme.outline

                Caption {
                    objectName: "DayText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 34
                    text: "Day 3"
                }
                AssetThumbnail {
                    objectName: "AssetThumb"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 20
                    width: 200
                    height: 150
                }
                Picture {
                    objectName: "Check"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    source: "check"
                    size: 64
                    visible: false
                }
            }

            Rectangle {
                objectName: "Day4"
                Layout.preferredWidth: 290
                Layout.preferredHeight: 250
                radius: Theme.radius
                property bool unlocked: false
                color: unlocked ? Theme.gold.middle : Theme.paper.light
                border.color: unlocked ? Theme.gold.dark : Theme.paper.dark
                border.width: Theme.outline

                Caption {
                    objectName: "DayText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 34
                    text: "Day 4"
                }
                AssetThumbnail {
                    objectName: "AssetThumb"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 20
                    width: 200
                    height: 150
                }
                Picture {
                    objectName: "Check"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    source: "check"
                    size: 64
                    visible: false
                }
            }

            Rectangle {
                objectName: "Day5"
                Layout.preferredWidth: 290
                Layout.preferredHeight: 250
                radius: Theme.radius
                property bool unlocked: false
                color: unlocked ? Theme.gold.middle : Theme.paper.light
                border.color: unlocked ? Theme.gold.dark : Theme.paper.dark
                border.width: Theme.outline

                Caption {
                    objectName: "DayText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 34
                    text: "Day 5"
                }
                AssetThumbnail {
                    objectName: "AssetThumb"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 20
                    width: 200
                    height: 150
                }
                Picture {
                    objectName: "Check"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    source: "check"
                    size: 64
                    visible: false
                }
            }

            Rectangle {
                objectName: "Day6"
                Layout.preferredWidth: 290
                Layout.preferredHeight: 250
                radius: Theme.radius
                property bool unlocked: false
                color: unlocked ? Theme.gold.middle : Theme.paper.light
                border.color: unlocked ? Theme.gold.dark : Theme.paper.dark
                border.width: Theme.outline

                Caption {
                    objectName: "DayText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 34
                    text: "Day 6"
                }
                AssetThumbnail {
                    objectName: "AssetThumb"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 20
                    width: 200
                    height: 150
                }
                Picture {
                    objectName: "Check"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    source: "check"
                    size: 64
                    visible: false
                }
            }

            Rectangle {
                objectName: "Day7"
                Layout.preferredWidth: 290
                Layout.preferredHeight: 250
                radius: Theme.radius
                property bool unlocked: false
                color: unlocked ? Theme.gold.middle : Theme.paper.light
                border.color: unlocked ? Theme.gold.dark : Theme.paper.dark
                border.width: Theme.outline

                Caption {
                    objectName: "DayText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 34
                    text: "Day 7"
                }
                AssetThumbnail {
                    objectName: "AssetThumb"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 20
                    width: 200
                    height: 150
                }
                Picture {
                    objectName: "Check"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    source: "check"
                    size: 64
                    visible: false
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
