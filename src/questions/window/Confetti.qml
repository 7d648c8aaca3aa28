import QtQuick
import Kit

// One fountain of stars and paper, from its own position.
Item {
    id: fountain

    property real age

    visible: age < 1

    NumberAnimation on age  {
        from: 0
        to: 1
        duration: 1500
    }

    Repeater {
        model: 32

        Item {
            // Steps of irrational size spread the pieces evenly, with no pattern to be seen.
            readonly property real spread: index * 0.618 % 1
            readonly property real force: index * 0.414 % 1

            x: (spread - 0.22) * 1400 * Math.sqrt(fountain.age)
            y: 1500 * fountain.age * fountain.age - (1300 + 900 * force) * fountain.age
            rotation: (spread - 0.5) * 1200 * fountain.age
            opacity: Math.min(1, 4 - 4 * fountain.age)

            Picture {
                anchors.centerIn: parent
                visible: index % 3 === 0
                source: "star"
                size: 64
            }
            Rectangle {
                anchors.centerIn: parent
                visible: index % 3 !== 0
                width: 34
                height: 20
                radius: 6
                color: [Theme.violet, Theme.aqua, Theme.close, Theme.grass, Theme.gold][index % 5].middle
                border.color: Theme.ink
                border.width: 3
            }
        }
    }
}
