import QtQuick

// One burst of confetti from the middle of the window, 35 % from the top: each piece flies up in a spread
// of 100 degrees, slows by 0.88 a tick, falls with a gravity of 0.65 and fades out over 280 ticks.
Item {
    id: root
    required property var colors
    property real tick: 0
    readonly property int pieces: 220

    objectName: "completionConfetti"
    enabled: false
    visible: root.tick < 280

    NumberAnimation on tick { from: 0; to: 280; duration: 4600; running: true }

    Repeater {
        model: root.pieces
        delegate: Rectangle {
            required property int index
            // Fixed per piece when it is made: its launch angle, speed, size and colour.
            readonly property real angle: (90 + (Math.random() - 0.5) * 100) * Math.PI / 180
            readonly property real speed: 45 * (0.5 + Math.random() * 0.5)
            readonly property real travel: (1 - Math.pow(0.88, root.tick)) / (1 - 0.88)
            x: root.width / 2 + Math.cos(angle) * speed * travel
            y: root.height * 0.35 - Math.sin(angle) * speed * travel + 0.65 * root.tick * 3
            width: 6 + (index % 3) * 2
            height: width * 0.6
            rotation: root.tick * (index % 2 ? 6 : -6)
            color: root.colors[index % root.colors.length]
            opacity: 1 - root.tick / 280
        }
    }
}
