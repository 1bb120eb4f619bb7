import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "MacOSSplash"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: splashComponent
        MacOSSplash { anchors.fill: parent }
    }

    function test_startsWithRingAtRestAndFadesIn() {
        const splash = createTemporaryObject(splashComponent, testCase);
        const content = findChild(splash, "splashContent");
        const ring = findChild(splash, "pulseRing");
        verify(content.opacity < 0.5);
        verify(content.scale < 0.9);
        fuzzyCompare(ring.scale, 1.0, 0.1);
        fuzzyCompare(ring.opacity, 0.4, 0.05);
        tryCompare(content, "opacity", 1.0, 2000);
        tryCompare(content, "scale", 1.0, 2000);
    }

    function test_ringPulsesOutAndStartsAgain() {
        const splash = createTemporaryObject(splashComponent, testCase);
        const ring = findChild(splash, "pulseRing");
        tryVerify(() => ring.scale > 1.5, 2000);
        verify(ring.opacity < 0.15);
        // Each cycle jumps back to its start.
        tryVerify(() => ring.scale < 1.2, 2000);
        verify(ring.opacity > 0.25);
    }

    function test_showsTheIconOnTheDarkPage() {
        const splash = createTemporaryObject(splashComponent, testCase);
        compare(splash.color, Qt.color("#080808"));
        const icon = findChild(splash, "productIcon");
        compare(icon.width, 120);
        tryVerify(() => icon.isImageLoaded(icon.source), 2000);
        const content = findChild(splash, "splashContent");
        compare(content.width, 200);
    }
}
