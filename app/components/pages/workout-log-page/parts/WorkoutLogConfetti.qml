import QtQuick
import QtQuick.Particles

// The burst over a just finished workout: once, after the first frame, from the top centre straight up
// and spreading wide, falling back under gravity in the six party colours.
Item {
    id: root
    objectName: "confettiBurst"
    property bool burst: true

    ParticleSystem { id: system }

    Repeater {
        model: ["#26CCFF", "#A25AFD", "#FF5E7E", "#FCFF42", "#FFA62D", "#FF36FF"]
        delegate: ItemParticle {
            id: kind
            required property string modelData
            system: system
            groups: [kind.modelData]
            fade: true
            delegate: Rectangle {
                width: 8
                height: 5
                color: kind.modelData
                rotation: Math.random() * 360
            }
        }
    }

    Repeater {
        id: emitters
        model: ["#26CCFF", "#A25AFD", "#FF5E7E", "#FCFF42", "#FFA62D", "#FF36FF"]
        delegate: Emitter {
            required property string modelData
            system: system
            group: modelData
            x: root.width / 2
            y: 0
            width: 1
            height: 1
            enabled: false
            lifeSpan: 5000
            lifeSpanVariation: 800
            size: 8
            // Up at 45 units, spreading over 120 degrees, pulled down by gravity.
            velocity: AngleDirection { angle: 270; angleVariation: 60; magnitude: 450; magnitudeVariation: 200 }
            acceleration: PointDirection { y: 700 }
        }
    }

    Timer {
        // After the first frame has been drawn.
        interval: 0
        running: root.burst
        onTriggered: {
            for (let i = 0; i < emitters.count; ++i)
                emitters.itemAt(i).burst(50);
        }
    }
}
