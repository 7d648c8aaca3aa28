import QtQuick
import Kit

// A book and the number of questions still to answer.
Row {
    id: time

    property int questions: 0
    property bool boosted: false
    property int size: 38

    spacing: 6

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        source: "book"
        size: time.size * 1.4
    }
    Caption {
        anchors.verticalCenter: parent.verticalCenter
        visible: time.questions > 0
        text: time.questions
        size: time.size
    }
    Picture {
        anchors.verticalCenter: parent.verticalCenter
        visible: time.questions <= 0
        source: "check"
        size: time.size
    }
    Picture {
        anchors.verticalCenter: parent.verticalCenter
        visible: time.boosted
        source: "boost"
        size: time.size * 1.1
    }
}
