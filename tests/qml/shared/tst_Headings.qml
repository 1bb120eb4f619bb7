import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "Headings"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component { id: headingComponent; Heading {} }
    Component { id: heading1Component; Heading1 {} }
    Component { id: dividerComponent; DividerHeading { width: 400 } }
    Component { id: titleComponent; PageTitle { width: 300 } }

    function test_lineBreaksShowOnlyWithAColourOfTheCaller() {
        const plain = createTemporaryObject(headingComponent, testCase, { text: "Push\nPull", width: 300 });
        compare(findChild(plain, "headingText").lineCount, 1);
        const coloured = createTemporaryObject(headingComponent, testCase, { text: "Push\nPull", width: 300, color: "red" });
        const text = findChild(coloured, "headingText");
        compare(text.lineCount, 2);
        compare(text.color, Qt.color("red"));
    }

    function test_longHeadingIsCutNotWrapped() {
        const heading = createTemporaryObject(heading1Component, testCase,
                                              { text: "A very long heading that cannot fit into this width", width: 120 });
        const text = findChild(heading, "headingText");
        compare(text.font.pixelSize, Theme.sizes.heading1);
        compare(text.font.weight, Font.DemiBold);
        compare(text.lineCount, 1);
        verify(text.truncated);
    }

    function test_dividerHelpNeedsBothTitleAndText() {
        const titleOnly = createTemporaryObject(dividerComponent, testCase, { text: "Sets", helpTitle: "Sets" });
        verify(findChild(titleOnly, "dividerLabel").visible);
        verify(!findChild(titleOnly, "dividerHelp").visible);
        const both = createTemporaryObject(dividerComponent, testCase, { text: "Sets", helpTitle: "Sets", helpText: "Why" });
        verify(findChild(both, "dividerHelp").visible);
        mouseClick(findChild(both, "helpItemArea"));
        const dialog = findChild(both, "helpItemDialog");
        tryCompare(dialog, "opened", true);
        compare(findChild(dialog.contentItem, "helpDialogText").text, "Why");
        dialog.close();
    }

    function test_dividerRules() {
        const leading = createTemporaryObject(dividerComponent, testCase, { text: "Sets" });
        compare(findChild(leading, "leadingRule").width, Theme.spacing.l);
        const centered = createTemporaryObject(dividerComponent, testCase, { text: "Sets", centered: true });
        fuzzyCompare(findChild(centered, "leadingRule").width, findChild(centered, "trailingRule").width, 1);
        compare(findChild(centered, "leadingRule").implicitHeight, Theme.shapes.rule);
    }

    function test_pageTitleOverline_data() {
        return [
            { tag: "preview wins", subtitle: "Routine", isPreview: true, visible: true, text: "Preview" },
            { tag: "subtitle", subtitle: "Routine", isPreview: false, visible: true, text: "Routine" },
            { tag: "none", subtitle: "", isPreview: false, visible: false, text: "" },
        ];
    }

    function test_pageTitleOverline(data) {
        const title = createTemporaryObject(titleComponent, testCase,
                                            { title: "Handstand", subtitle: data.subtitle, isPreview: data.isPreview });
        const overline = findChild(title, "pageTitleOverline");
        compare(overline.visible, data.visible);
        if (data.visible) {
            compare(overline.text, data.text);
            compare(overline.font.capitalization, Font.AllUppercase);
        }
    }

    function test_longPageTitleShrinksToItsMinimumThenIsCut() {
        const brief = createTemporaryObject(titleComponent, testCase, { title: "Squat" });
        compare(findChild(brief, "pageTitleText").fontInfo.pixelSize, Theme.sizes.pageTitleMax);
        const lengthy = createTemporaryObject(titleComponent, testCase,
                                           { title: "Progressive calisthenics strength foundations for every beginner" });
        const text = findChild(lengthy, "pageTitleText");
        compare(text.fontInfo.pixelSize, Theme.sizes.pageTitleMin);
        compare(text.lineCount, 1);
    }
}
