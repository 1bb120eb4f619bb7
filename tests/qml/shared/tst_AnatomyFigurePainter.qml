import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "AnatomyFigurePainter"
    when: windowShown
    visible: true
    width: 400
    height: 400

    AnatomyFigurePainter {
        id: plain
        width: 100
        height: 190
    }

    ThemeBrightnessOverride {
        width: 100
        height: 190
        AnatomyFigurePainter {
            id: forcedDark
            width: 100
            height: 190
        }
    }

    function test_takesTheBrightnessInEffectWhereItStands() {
        compare(plain.dark, Theme.dark)
        compare(forcedDark.dark, true)
        // No state: nothing is drawn and nothing takes a tap.
        verify(!plain.regionCentre(41))
    }
}
