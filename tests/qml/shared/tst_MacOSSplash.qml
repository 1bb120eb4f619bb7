import QtQuick
import QtTest
import Movara.Splash
import Movara.Testing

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

    function cleanup() {
        AnimationClock.thaw();
    }

    function test_startsWithRingAtRestAndFadesIn() {
        AnimationClock.freeze();
        const splash = createTemporaryObject(splashComponent, testCase);
        const content = findChild(splash, "splashContent");
        const ring = findChild(splash, "pulseRing");
        verify(content.opacity < 0.5);
        verify(content.scale < 0.9);
        fuzzyCompare(ring.scale, 1.0, 0.1);
        fuzzyCompare(ring.opacity, 0.4, 0.05);
        AnimationClock.advanceBy(400);
        verify(content.opacity > 0.5 && content.opacity < 1.0);
        AnimationClock.advanceBy(400);
        compare(content.opacity, 1.0);
        compare(content.scale, 1.0);
    }

    function test_ringPulsesOutAndStartsAgain() {
        AnimationClock.freeze();
        const splash = createTemporaryObject(splashComponent, testCase);
        const ring = findChild(splash, "pulseRing");
        AnimationClock.advanceBy(1700);
        verify(ring.scale > 1.5);
        verify(ring.opacity < 0.15);
        // Each cycle of 1.8 s jumps back to its start, again and again.
        AnimationClock.advanceBy(200);
        verify(ring.scale < 1.2);
        verify(ring.opacity > 0.25);
        AnimationClock.advanceBy(1600);
        verify(ring.scale > 1.5);
        AnimationClock.advanceBy(200);
        verify(ring.scale < 1.2);
    }

    function test_showsTheIconOnTheDarkPage() {
        const splash = createTemporaryObject(splashComponent, testCase);
        compare(splash.color, Qt.color("#080808"));
        const icon = findChild(splash, "productIcon");
        compare(icon.width, 120);
        tryVerify(() => icon.drawn, 2000);
        const content = findChild(splash, "splashContent");
        compare(content.width, 200);
    }
}
