import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "CardioViews"
    when: windowShown
    visible: true
    width: 900
    height: 700

    KitFixture { id: fixture }

    Component {
        id: card
        MetricStatCard { width: 300; label: "Heart Rate"; value: "142"; unit: "BPM"; icon: "favorite"; metric: MetricColors.HeartRate }
    }
    Component {
        id: chartCard
        FtmsWorkoutChart { width: 700; title: "Power"; color: "#ff9800"; icon: "bolt" }
    }

    function cleanup() {
        Theme.dark = true;
    }

    function test_cardColourFollowsTheBrightness_data() {
        return [
            { tag: "light", dark: false, colour: "#e91e63" },
            { tag: "dark", dark: true, colour: "#ef5350" }
        ];
    }
    function test_cardColourFollowsTheBrightness(data) {
        Theme.dark = data.dark;
        for (const compact of [true, false]) {
            const view = createTemporaryObject(card, testCase, { compact: compact });
            compare(findChild(view, compact ? "value" : "fullValue").color, Qt.color(data.colour));
            const box = findChild(view, compact ? "iconBox" : "fullIconBox");
            fuzzyCompare(box.color.a, 0.15, 0.01);
            fuzzyCompare(box.color.g, Qt.color(data.colour).g, 0.01);
        }
    }

    function test_cardForms() {
        const compact = createTemporaryObject(card, testCase, { compact: true, unit: "" });
        verify(findChild(compact, "value").visible);
        verify(!findChild(compact, "unit").visible);
        verify(!findChild(compact, "fullValue").visible);
        const full = createTemporaryObject(card, testCase, { compact: false });
        compare(findChild(full, "fullValue").text, "142");
        compare(findChild(full, "fullValue").font.pixelSize, 56);
        compare(findChild(full, "fullUnit").text, "BPM");
        verify(!findChild(full, "value").visible);
        verify(full.implicitHeight > compact.implicitHeight);
    }

    function test_emptyChartSaysSo() {
        const view = createTemporaryObject(chartCard, testCase, { chart: fixture.powerChart([], []) });
        verify(findChild(view, "noDataPoints").visible);
        compare(findChild(view, "noDataPoints").text, "No data points recorded");
        verify(!findChild(view, "plotArea").visible);
        compare(findChild(view, "chartTitle").text, "Power");
    }

    function test_chartAxesAndTooltip() {
        const view = createTemporaryObject(chartCard, testCase, { chart: fixture.powerChart([0, 45, 75.9], [100, 250, 180]) });
        verify(!findChild(view, "noDataPoints").visible);
        // 250 W at most: lines every 60 W up to 300; seven time lines over 75 s.
        compare(findChild(view, "horizontalGrid").count, 6);
        compare(findChild(view, "leftLabels").itemAt(5).text, "300");
        compare(findChild(view, "verticalGrid").count, 7);
        compare(findChild(view, "bottomLabels").itemAt(6).text, "1:15");

        const tooltip = findChild(view, "tooltip");
        verify(!tooltip.visible);
        const touch = findChild(view, "touchArea");
        mousePress(touch, touch.width - 2, touch.height / 2);
        tryVerify(() => tooltip.visible);
        compare(findChild(view, "tooltipText").text, "1:15\n180 W");
        mouseRelease(touch, touch.width - 2, touch.height / 2);
    }
}
