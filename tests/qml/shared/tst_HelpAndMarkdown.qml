import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "HelpAndMarkdown"
    when: windowShown
    visible: true
    width: 500
    height: 600

    Component { id: helpComponent; HelpItem { Text { text: "Label" } } }
    Component { id: faqComponent; FaqItemsComponent { width: 400 } }
    Component { id: markdownComponent; MyMarkdownText { width: 400 } }
    Component { id: switchComponent; SwitchHelpItemListTile { width: 400 } }
    Component { id: noteComponent; CoachInstructionCard { width: 400 } }

    function test_helpItemOpensUnlessDisabled_data() {
        return [
            { tag: "shown", hideIndicator: false, disabled: false, indicator: true, opens: true },
            { tag: "hidden indicator still opens", hideIndicator: true, disabled: false, indicator: false, opens: true },
            { tag: "disabled shows the symbol only", hideIndicator: false, disabled: true, indicator: true, opens: false },
        ];
    }
    function test_helpItemOpensUnlessDisabled(data) {
        const help = createTemporaryObject(helpComponent, testCase,
                                           { helpTitle: "Sets", helpText: "Why", hideIndicator: data.hideIndicator,
                                             disabled: data.disabled });
        compare(findChild(help, "helpIndicator").visible, data.indicator);
        mouseClick(findChild(help, "helpItemArea"));
        const dialog = findChild(help, "helpItemDialog");
        if (data.opens) {
            tryCompare(dialog, "opened", true);
            dialog.close();
            tryCompare(dialog, "visible", false);
        } else {
            wait(50);
            // A help item that was never opened may not have made its dialog yet.
            verify(!dialog || !dialog.visible);
        }
    }

    function test_faqOpensOneAnswerAtATime() {
        const faq = createTemporaryObject(faqComponent, testCase, { faqItems: [
            { question: "How often?", answer: "Daily\nat noon" }, { question: "How long?", answer: "An hour" }] });
        const first = findChild(faq, "faqPanel0");
        const second = findChild(faq, "faqPanel1");
        compare(faq.openIndex, -1);
        verify(!findChild(first, "faqBody").visible);
        mouseClick(findChild(first, "faqHeader"));
        compare(faq.openIndex, 0);
        tryVerify(() => findChild(first, "faqBody").height > 0);
        mouseClick(findChild(second, "faqHeader"));
        compare(faq.openIndex, 1);
        tryCompare(findChild(first, "faqBody"), "height", 0);
        mouseClick(findChild(second, "faqHeader"));
        compare(faq.openIndex, -1);
        // The answer went through the line-break rule: two paragraphs.
        const answer = findChild(first, "faqAnswer");
        compare(answer.model.segments.length, 1);
        verify(answer.model.segments[0].html.indexOf("Daily") >= 0);
        verify(answer.model.segments[0].html.indexOf("at noon") > answer.model.segments[0].html.indexOf("</p>"));
    }

    function test_emptyFaqHasNoPanels() {
        const faq = createTemporaryObject(faqComponent, testCase, { faqItems: [] });
        compare(findChild(faq, "faqPanels").count, 0);
        compare(faq.height, 0);
    }

    function test_markdownShowsTextPicturesAndVideos() {
        const md = createTemporaryObject(markdownComponent, testCase, {
            text: "Hello **world**\n![pic](" + "file://" + TestMedia.imagePath + ")\n![clip](https://cdn.test/a.mp4)" });
        const segments = findChild(md, "markdownSegments");
        compare(segments.count, 3);
        verify(findChild(md, "markdownBody").text.indexOf("world") >= 0);
        fuzzyCompare(md.model.baseColor.a, 0.9 * Theme.text.a, 0.01);
        const image = findChild(md, "cachedImage");
        tryCompare(image, "status", Image.Ready);
        verify(findChild(md, "markdownVideo") !== null);
        verify(md.height > 0);
    }

    function test_markdownLinkTapGoesThroughTheOpener() {
        const md = createTemporaryObject(markdownComponent, testCase, { text: "[open](file:///etc/passwd)" });
        const spy = createTemporaryObject(spyComponent, testCase, { target: KitServices });
        const body = findChild(md, "markdownBody");
        body.linkActivated("file:///etc/passwd");
        compare(spy.count, 1);
        verify(spy.signalArguments[0][1].indexOf("file:///etc/passwd") >= 0);
    }
    Component { id: spyComponent; SignalSpy { signalName: "errorShown" } }

    Component {
        id: tappableMarkdown
        MouseArea {
            property alias text: md.text
            property int taps: 0
            width: 400
            height: 100
            onClicked: taps++
            MyMarkdownText { id: md; width: 400 }
        }
    }

    // A card's description must not swallow the tap that opens the card; a link in it still takes its own.
    function test_markdownLetsATapThroughUnlessItHasALink_data() {
        return [{ tag: "plain text", text: "Eight weeks of **full-body strength**", taps: 1 },
                { tag: "a link", text: "[Eight weeks](https://example.com/plan) of strength", taps: 0 }];
    }
    function test_markdownLetsATapThroughUnlessItHasALink(data) {
        const card = createTemporaryObject(tappableMarkdown, testCase, { text: data.text });
        const body = findChild(card, "markdownBody");
        tryVerify(() => body.height > 0);
        mouseClick(body, 10, body.height / 2);
        compare(card.taps, data.taps);
    }

    function test_switchTileHelpAndToggle() {
        const tile = createTemporaryObject(switchComponent, testCase, { title: "Overload", helpTitle: "T", helpText: "H" });
        verify(!findChild(tile, "switchTileSubtitle").visible);
        const toggledSpy = createTemporaryObject(toggleSpyComponent, testCase, { target: tile });
        mouseClick(findChild(tile, "switchTileSwitch"));
        compare(toggledSpy.count, 1);
        compare(toggledSpy.signalArguments[0][0], true);
        mouseClick(findChild(tile, "switchTileTitle"));
        const dialog = findChild(tile, "helpItemDialog");
        tryCompare(dialog, "opened", true);
        dialog.close();
    }
    Component { id: toggleSpyComponent; SignalSpy { signalName: "toggled" } }

    function test_coachNote() {
        const note = createTemporaryObject(noteComponent, testCase, { instruction: "Slow down" });
        compare(findChild(note, "coachNoteHeading").text, "Note from coach");
        compare(findChild(note, "coachNoteText").text, "Slow down");
        verify(note.height > findChild(note, "coachNoteText").height);
    }

    Component { id: inputComponent; MarkdownTextInput { width: 400 } }
    Component { id: fieldComponent; MyMarkdownInputField { width: 400 } }

    function test_markdownInputToolbar() {
        const input = createTemporaryObject(inputComponent, testCase, { actions: ["bold", "heading", "link"] });
        const changes = createTemporaryObject(spyComponent, testCase, { target: input, signalName: "textChange" });
        verify(findChild(input, "bold_button") !== null);
        compare(findChild(input, "italic_button"), null);
        mouseClick(findChild(input, "bold_button"));
        const field = findChild(input, "markdownField");
        compare(field.text, "****");
        compare(field.cursorPosition, 2);
        verify(changes.count > 0);
        compare(changes.signalArguments[changes.count - 1][0], "****");

        mouseClick(findChild(input, "H#_button"));
        verify(findChild(input, "headingLevels").visible);
        mouseClick(findChild(input, "H3_button"));
        verify(findChild(input, "headingLevels").visible, "the level row stays open");
        compare(field.text, "**### **", "at the cursor the bold step left");
        mouseClick(findChild(input, "headingClose"));
        verify(!findChild(input, "headingLevels").visible);
    }

    function test_markdownInputKeepsItsFirstValueAndFormatsTheSelection() {
        const input = createTemporaryObject(inputComponent, testCase, { initialValue: "go here" });
        const field = findChild(input, "markdownField");
        compare(field.text, "go here");
        field.forceActiveFocus();
        field.select(7, 3);
        mouseClick(findChild(input, "link_button"));
        compare(field.text, "go [here](here)");
        compare(field.cursorPosition, 15);
        input.initialValue = "other";
        compare(field.text, "go [here](here)");
    }

    function test_labelledMarkdownField() {
        const labelled = createTemporaryObject(fieldComponent, testCase, { label: "Description", hintText: "Enter program description..." });
        compare(findChild(labelled, "inputLabel").text, "Description");
        compare(findChild(labelled, "markdownField").placeholderText, "Enter program description...");
        const changes = createTemporaryObject(spyComponent, testCase, { target: labelled, signalName: "changed" });
        mouseClick(findChild(labelled, "italic_button"));
        compare(changes.signalArguments[changes.count - 1][0], "__");
    }
}
