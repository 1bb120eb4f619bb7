import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "ResponsiveContainer"
    when: windowShown
    visible: true
    width: 1600
    height: 400

    Component {
        id: containerComponent
        ResponsiveContainer {
            Rectangle {
                objectName: "content"
                readonly property bool constrained: ResponsiveContainerState.widthConstrained
                readonly property bool found: ResponsiveContainerState.found
                implicitHeight: 40
            }
        }
    }

    Component {
        id: bareComponent
        Rectangle {
            readonly property bool found: ResponsiveContainerState.found
        }
    }

    function test_contentWidthByAvailableWidth_data() {
        return [
            { tag: "767.9 fills", width: 767.9, narrow: false, disabled: false, content: 767.9, constrained: false },
            { tag: "768", width: 768, narrow: false, disabled: false, content: 720, constrained: true },
            { tag: "768 narrow", width: 768, narrow: true, disabled: false, content: 620, constrained: true },
            { tag: "992", width: 992, narrow: false, disabled: false, content: 960, constrained: true },
            { tag: "1200 narrow", width: 1200, narrow: true, disabled: false, content: 800, constrained: true },
            { tag: "1400", width: 1400, narrow: false, disabled: false, content: 1280, constrained: true },
            { tag: "1600 disabled", width: 1600, narrow: false, disabled: true, content: 1600, constrained: false },
        ];
    }

    function test_contentWidthByAvailableWidth(data) {
        const container = createTemporaryObject(containerComponent, testCase,
                                                { width: data.width, narrow: data.narrow, disabled: data.disabled });
        const content = findChild(container, "content");
        compare(content.width, data.content);
        compare(content.constrained, data.constrained);
        compare(container.widthConstrained, data.constrained);
        compare(content.mapToItem(container, 0, 0).x, (data.width - data.content) / 2);
    }

    // A container in a side panel measures the panel, not the window.
    function test_measuresItsOwnWidthAndTellsDependantsOnlyOnChange() {
        const container = createTemporaryObject(containerComponent, testCase, { width: 700 });
        const content = findChild(container, "content");
        verify(content.found);
        verify(!content.constrained);
        const spy = createTemporaryObject(spyComponent, testCase, { target: content, signalName: "constrainedChanged" });
        container.width = 1300;
        compare(content.width, 1080);
        compare(spy.count, 1);
        container.width = 1100;
        compare(content.width, 960);
        compare(spy.count, 1);
        container.width = 700;
        compare(spy.count, 2);
    }

    function test_noContainerAboveIsNone() {
        const bare = createTemporaryObject(bareComponent, testCase);
        verify(!bare.found);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
