import QtQuick
import QtQuick.Layouts
import Kit

// The season: its track of tiers with the rewards to claim, its story and its trailer.
Dialog {
    title: "SEASON"
    icon: "amulet"
    tone: Theme.violet
    panelWidth: 1800
    panelHeight: 990
    padding: 32
    spacing: 16

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 124

        Picture {
            objectName: "SeasonIcon"
            width: 120
            height: 120
        }
        Label {
            objectName: "SeasonTitle"
            x: 140
            width: 620
            height: parent.height
            size: 38
            lineHeight: 0.95
        }
        Plate {
            x: 770
            anchors.verticalCenter: parent.verticalCenter
            width: 230
            height: 96
            tone: Theme.side
            color: tone.middle
            depth: 6

            Row {
                anchors.centerIn: parent
                spacing: 10

                Picture {
                    source: "amulet"
                    size: 64
                }
                Caption {
                    objectName: "TotalAmulets"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    text: "0"
                }
            }
        }
        Button {
            objectName: "SeasonPass"
            x: parent.width - width - 392
            anchors.verticalCenter: parent.verticalCenter
            width: 330
            height: Theme.touch
            tone: Theme.gold
            icon: "crown"
            iconSize: 56
            text: "SEASON PASS"
            size: 30
        }
        Button {
            objectName: "WatchTrailer"
            x: parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 380
            height: Theme.touch
            icon: "book"
            iconSize: 56
            text: "READ SEASON STORY"
            size: 28
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        Picture {
            objectName: "SeasonBg"
            anchors.fill: parent
            cover: true
            opacity: 0.35
        }
        Item {
            objectName: "SeasonList"
            anchors.fill: parent

            ScrollView {
                objectName: "ScrollView"
                anchors.fill: parent
                anchors.leftMargin: 100
                anchors.rightMargin: 100
                anchors.bottomMargin: 78
                horizontal: true

                Row {
                    objectName: "Container"
                    y: 12
                    height: 610
                    spacing: 24
                    leftPadding: 12
                    rightPadding: 12
                }
            }
            IconButton {
                objectName: "ScrollToLeft"
                anchors.verticalCenter: parent.verticalCenter
                icon: "arrow-left"
            }
            Column {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20

                IconButton {
                    objectName: "ScrollToRight"
                    icon: "arrow-right"
                }
                IconButton {
                    objectName: "ScrollToEnd"
                    icon: "crown"
                    tone: Theme.gold
                }
            }
        }
        Item {
            objectName: "SeasonInfo"
            anchors.fill: parent
            visible: false

            Plate {
                anchors.fill: parent
                anchors.margins: 12
                anchors.rightMargin: 420
                color: Theme.paper.light
                depth: 6

                ScrollView {
                    objectName: "StoryScroll"
                    anchors.fill: parent
                    anchors.margins: 32

                    ReadingText {
                        objectName: "Story"
                        width: parent.width
                    }
                }
            }
            Button {
                objectName: "PlayVideo"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 380
                height: 200
                stacked: true
                tone: Theme.close
                icon: "play"
                text: "WATCH TRAILER"
                visible: false
            }
        }
        Rectangle {
            objectName: "SeasonVideo"
            anchors.fill: parent
            color: "black"
            visible: false

            Video {
                objectName: "VideoPlayer"
                anchors.fill: parent
            }
            CloseButton {
                objectName: "CloseVideo"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                visible: false
            }
        }
        Plate {
            objectName: "RewardsToCollect"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: notice.implicitWidth + 120
            height: 68
            tone: Theme.gold
            color: tone.middle
            depth: 6
            visible: false

            Row {
                anchors.centerIn: parent
                spacing: 12

                Picture {
                    source: "gift"
                    size: 52
                }
                Caption {
                    id: notice

                    anchors.verticalCenter: parent.verticalCenter
                    text: "You have rewards to claim!"
                    size: 32
                }
            }
        }
        Rectangle {
            objectName: "Blockout"
            anchors.fill: parent
            color: Theme.paper.light

            Spinner {
                anchors.centerIn: parent
                size: 120
            }
        }
    }
}
