import QtQuick
import Movara.Splash

// The first view of the window: the product icon on a near-black page, fading in over a pulsing ring.
// It uses no theme, text or preference, so it looks the same in every edition and brightness.
Rectangle {
    id: root
    objectName: "macOSSplash"
    color: "#080808"

    // The standard ease-out curve.
    readonly property var easeOut: [0.25, 0.1, 0.25, 1.0, 1.0, 1.0]

    Item {
        id: content
        objectName: "splashContent"
        width: 200
        height: 200
        anchors.centerIn: parent
        opacity: 0
        scale: 0.8

        Rectangle {
            id: ring
            objectName: "pulseRing"
            width: 120
            height: 120
            anchors.centerIn: parent
            radius: 24
            color: "transparent"
            border.width: 2
            border.color: "#A5B4FC"
            scale: 1.0
            opacity: 0.4
        }

        RoundedPicture {
            objectName: "productIcon"
            // The icon at twice the size it is drawn: a first start decodes it for the splash's first frame,
            // and the full icon has four times the pixels.
            source: "qrc:/assets/icons/movara-icon-240.png"
            width: 120
            height: 120
            anchors.centerIn: parent
            radius: 24
        }
    }

    ParallelAnimation {
        id: pulse
        objectName: "pulseAnimation"
        loops: Animation.Infinite
        NumberAnimation { target: ring; property: "scale"; from: 1.0; to: 1.8; duration: 1800
                          easing.type: Easing.BezierSpline; easing.bezierCurve: root.easeOut }
        NumberAnimation { target: ring; property: "opacity"; from: 0.4; to: 0.0; duration: 1800
                          easing.type: Easing.BezierSpline; easing.bezierCurve: root.easeOut }
    }

    ParallelAnimation {
        id: fade
        objectName: "fadeAnimation"
        NumberAnimation { target: content; property: "opacity"; from: 0; to: 1; duration: 800
                          easing.type: Easing.BezierSpline; easing.bezierCurve: root.easeOut }
        NumberAnimation { target: content; property: "scale"; from: 0.8; to: 1.0; duration: 800
                          easing.type: Easing.OutBack }
    }

    // The ring starts first, then the fade, as one start.
    Component.onCompleted: {
        pulse.start();
        fade.start();
    }
}
