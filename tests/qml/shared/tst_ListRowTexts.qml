import QtQuick
import QtTest
import Movara.Shared

// Where the renderer paints with a QPainter, a row's strip draws its plain texts, its texts with a second line
// and the labels of its pills itself, in one node: they must come out in the very pixels the text items drew,
// for every font, width and theme a table shows them in.
TestCase {
    id: testCase
    name: "ListRowTexts"
    when: windowShown
    visible: true
    width: 1300
    height: 120

    // Three columns with a row action and the check boxes shown, as a members table has them.
    QtObject {
        id: threeColumns
        property var columns: [{ visible: true, share: 0.35 }, { visible: true, share: 0.4 }, { visible: true, share: 0.25 }]
        property var actionLabels: ["Edit"]
        property bool showRowCheckboxes: true
        function toggleItemSelection(id) {}
    }
    // The row on the opaque ground of a page, so that a grab holds what the texts leave of it.
    // The kinds of rows the strip draws itself: plain texts (a members table), and a title with a second line
    // beside plain texts (a results table), one of each emphasised or not, some cut at the narrow width.
    readonly property var plainCells: [{ text: "Anna Berg-Lindqvist", emphasised: true },
                                       "anna.berg-lindqvist.with.a.long.address@example.com", 42]
    readonly property var subtitledCells: [
        { text: "Client Onboarding Questionnaire", emphasised: true, subtitle: "Jonas Berg - jonas.berg@example.com" },
        { text: "Mobility and goals of the season ahead", subtitle: "reviewed by mia.keller.with.a.long.address@example.com" },
        "12/3/2026"]
    // Pills after a name (a members table), a type's pill alone (a lecture table), and pills under a text
    // with a second line, in a tone of their own or the foreground's, wrapping in the narrow column.
    readonly property var pillCells: [
        { text: "Anna Berg-Lindqvist", emphasised: true, inline: true, chips: [{ label: "You" }] },
        { chips: [{ label: "VIDEO" }] },
        { text: "Client Onboarding", emphasised: true, subtitle: "lead.with.a.long.address@example.com",
          chips: [{ label: "Contact form", color: "#2196F3" }, { label: "Website" }, { label: "Follow-up" }] }]
    Component {
        id: groundComponent
        Rectangle {
            property alias row: row
            property var cells: testCase.plainCells
            color: Theme.background00
            height: 50
            ListRowCells {
                id: row
                objectName: "groundRow"
                x: 8
                width: parent.width - 16
                height: 50
                list: threeColumns
                index: 0
                itemId: "anna"
                cells: parent.cells
                leading: null
                selected: false
                isPlaceholder: false
                isLoadMore: false
            }
        }
    }

    function strip(ground) {
        return findChild(ground, "cellText").parent;
    }
    function samePixels(painted, drawn, what) {
        compare(painted.width, drawn.width, what);
        compare(painted.height, drawn.height, what);
        let differing = 0;
        let first = "";
        for (let y = 0; y < painted.height; ++y)
            for (let x = 0; x < painted.width; ++x)
                if (!Qt.colorEqual(painted.pixel(x, y), drawn.pixel(x, y))) {
                    if (differing++ === 0)
                        first = " first at " + x + "," + y + ": " + painted.pixel(x, y) + " where " + drawn.pixel(x, y);
                    }
        compare(differing, 0, what + first);
    }

    function test_paintedTextsMatchTheTextItemsPixelForPixel_data() {
        const cases = [];
        const kinds = { "plain": plainCells, "second line": subtitledCells, "pills": pillCells };
        for (const kind in kinds)
            for (const width of [1280, 560])
                for (const dark of [false, true])
                    for (const selected of [false, true])
                        cases.push({ tag: kind + " " + width + (dark ? " dark" : " light") + (selected ? " selected" : ""),
                                     cells: kinds[kind],
                                     width: width, dark: dark, selected: selected, flipped: false });
        // Pills made in the other brightness take the new one's fill and label shade when the theme changes.
        for (const dark of [false, true])
            cases.push({ tag: "pills flipped to " + (dark ? "dark" : "light"), cells: pillCells,
                         width: 1280, dark: dark, selected: false, flipped: true });
        return cases;
    }
    function test_paintedTextsMatchTheTextItemsPixelForPixel(data) {
        const wasDark = Theme.dark;
        Theme.dark = data.flipped ? !data.dark : data.dark;
        const ground = createTemporaryObject(groundComponent, testCase, { width: data.width, cells: data.cells });
        ground.row.selected = data.selected;
        if (data.flipped) {
            waitForRendering(ground);
            Theme.dark = data.dark;
        }
        const cells = strip(ground);
        verify(cells.paintsTexts);
        for (let column = 0; column < 3; ++column)
            verify(cells.cellAt(column).elide === undefined, "the strip draws the texts itself: column " + column);
        waitForRendering(ground);
        const painted = grabImage(ground);
        // The grab holds the texts: within the name's cell, pixels in the text's colour, well off the ground.
        let inked = 0;
        for (let x = 8; x < 8 + cells.cellAt(0).width; ++x)
            for (let y = 15; y < 35; ++y)
                if (!Qt.colorEqual(painted.pixel(x, y), ground.color))
                    ++inked;
        verify(inked > 100, "the name is drawn: " + inked + " pixels off the ground");
        const truncated = namedUnder(ground, "cellText", []).map(text => text.truncated);
        const secondLines = namedUnder(ground, "cellSubtitle", []).map(line => line.text);
        const labels = namedUnder(ground, "chipLabel", []).map(label => label.text);
        verify(namedUnder(ground, "chipLabel", []).every(label => label.elide === undefined), "the strip draws the pills' labels");
        // The same row drawn by text items.
        cells.paintsTexts = false;
        waitForRendering(ground);
        verify(cells.cellAt(1).elide !== undefined || findChild(cells.cellAt(1), "cellText").elide !== undefined,
               "a text item draws the cell");
        compare(namedUnder(ground, "cellText", []).map(text => text.truncated), truncated, "the texts are cut alike");
        compare(namedUnder(ground, "cellSubtitle", []).map(line => line.text), secondLines, "the same second lines");
        compare(namedUnder(ground, "chipLabel", []).map(label => label.text), labels, "the same pills");
        samePixels(painted, grabImage(ground), data.tag);
        Theme.dark = wasDark;
    }

    function namedUnder(item, name, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name)
                found.push(child);
            namedUnder(child, name, found);
        }
        return found;
    }

    // A painted cell answers as its text item did: its text and font, and whether it is cut.
    function test_aPaintedCellSaysWhatItShows() {
        const ground = createTemporaryObject(groundComponent, testCase, { width: 560 });
        waitForRendering(ground);
        const cells = strip(ground);
        verify(cells.cellAt(0).elide === undefined, "the strip draws the texts itself");
        compare(cells.cellAt(0).text, "Anna Berg-Lindqvist");
        compare(cells.cellAt(0).font.weight, Theme.titleMedium.font.weight);
        compare(cells.cellAt(1).font.pixelSize, Theme.bodyMedium.font.pixelSize);
        compare(cells.cellAt(2).text, "42");
        // Each cell stands in its column over the row's height, as a plain text cell does.
        for (let column = 0; column < 3; ++column) {
            compare(cells.cellAt(column).y, 0, "column " + column);
            compare(cells.cellAt(column).height, cells.height, "column " + column);
            verify(cells.cellAt(column).width > 0, "column " + column);
        }
        fuzzyCompare(cells.cellAt(1).x, cells.cellAt(0).width, 0.001);
        verify(cells.cellAt(1).truncated, "the long address is cut at 560 pixels");
        verify(!cells.cellAt(0).truncated);
        ground.width = 1280;
        waitForRendering(ground);
        verify(!cells.cellAt(1).truncated, "the address fits at 1280 pixels");
        // A placeholder row shows no text and keeps its cells.
        const first = cells.cellAt(0);
        ground.row.isPlaceholder = true;
        waitForRendering(ground);
        compare(first.text, "");
        compare(cells.cellAt(0), first);
    }
    // A painted text with a second line answers as its two text items did, stands with it as one block centred
    // on the row, keeps both through a placeholder, and gives way to a single text for a value without one.
    function test_aPaintedSecondLineSaysWhatItShowsUnderItsText() {
        const ground = createTemporaryObject(groundComponent, testCase, { width: 560, cells: subtitledCells });
        waitForRendering(ground);
        const cells = strip(ground);
        const title = cells.cellAt(0);
        verify(title.elide === undefined, "the strip draws the texts itself");
        const line = findChild(title, "cellSubtitle");
        verify(line, "the second line is under the title's text");
        compare(title.text, "Client Onboarding Questionnaire");
        compare(line.text, "Jonas Berg - jonas.berg@example.com");
        compare(title.font.weight, Theme.titleMedium.font.weight);
        compare(line.font.pixelSize, Theme.bodySmall.font.pixelSize);
        verify(Qt.colorEqual(line.color, Theme.mutedText));
        verify(Qt.colorEqual(title.color, Theme.text));
        // Each line as high as a text item of its own, the second right under the first, the block centred.
        const single = createTemporaryObject(lineComponent, testCase, { text: title.text, font: title.font });
        const smaller = createTemporaryObject(lineComponent, testCase, { text: line.text, font: line.font });
        compare(title.height, single.implicitHeight);
        compare(line.height, smaller.implicitHeight);
        compare(line.y, title.height);
        fuzzyCompare(title.y, (cells.height - title.height - line.height) / 2, 0.001);
        compare(line.width, title.width);
        compare(title.width, cells.cellAt(0).width);
        // The narrow row cuts the second lines, the wide one only the longer of them.
        const other = findChild(cells.cellAt(1), "cellSubtitle");
        verify(other.truncated && line.truncated, "the second lines are cut at 560 pixels");
        ground.width = 1280;
        waitForRendering(ground);
        verify(!line.truncated, "the contact fits at 1280 pixels");
        verify(line.width > 300);
        // A placeholder shows neither line and keeps both; the row's next value fills the same lines.
        ground.row.isPlaceholder = true;
        waitForRendering(ground);
        compare(title.text, "");
        compare(line.text, "");
        ground.row.isPlaceholder = false;
        ground.cells = [{ text: "Goals", subtitle: "Mia Keller" }, "", ""];
        waitForRendering(ground);
        compare(cells.cellAt(0), title);
        compare(findChild(title, "cellSubtitle"), line);
        compare(line.text, "Mia Keller");
        compare(title.font.weight, Theme.bodyMedium.font.weight, "no longer emphasised");
        // A value without a second line is a single text centred on the row.
        ground.cells = ["Goals", "", ""];
        waitForRendering(ground);
        verify(cells.cellAt(0) !== title, "a single text in place of the two lines");
        compare(findChild(cells.cellAt(0), "cellSubtitle"), null);
        compare(cells.cellAt(0).height, cells.height);
    }
    Component {
        id: lineComponent
        Text {}
    }
    // A painted cell with pills answers as the rich cell did: its pills framed at their label's size, their
    // labels in the frame's font and shade; through a placeholder it hides them and keeps them, and the row's
    // next value gives the same frames its chips, dropping those it has no chip for.
    function test_aPaintedCellWithPillsKeepsItsFramesForTheNextValue() {
        const ground = createTemporaryObject(groundComponent, testCase, { width: 1280, cells: pillCells });
        waitForRendering(ground);
        const cells = strip(ground);
        const frames = namedUnder(ground, "cellChip", []);
        compare(frames.length, 5);
        for (const frame of frames) {
            const label = findChild(frame, "chipLabel");
            compare(frame.width, label.implicitWidth + 12);
            compare(frame.height, label.implicitHeight + 4);
            compare(label.x, 6);
            compare(label.y, 2);
            compare(label.font.pixelSize, 11);
            verify(Qt.colorEqual(label.color, Theme.textAlphaForBackground(frame.color)), label.text);
        }
        // After the name on its line, under the text block elsewhere.
        const name = cells.cellAt(0);
        const you = frames[0];
        fuzzyCompare(you.x, name.x + name.width + Theme.spacing.s, 0.001);
        fuzzyCompare(you.y + you.height / 2, cells.height / 2, 0.001);
        const title = cells.cellAt(2);
        const line = findChild(title, "cellSubtitle");
        compare(line.text, "lead.with.a.long.address@example.com");
        fuzzyCompare(frames[2].y, title.y + title.height + line.height + 2, 0.001);
        fuzzyCompare(frames[3].x, frames[2].x + frames[2].width + Theme.spacing.xs, 0.001);
        ground.row.isPlaceholder = true;
        waitForRendering(ground);
        verify(frames.every(frame => !frame.visible), "a placeholder shows no pills");
        compare(namedUnder(ground, "cellChip", []), frames);
        ground.row.isPlaceholder = false;
        ground.cells = [pillCells[0], { chips: [{ label: "PDF" }] },
                        { text: "Goals", chips: [{ label: "Website", color: "#d32f2f" }] }];
        waitForRendering(ground);
        const kept = namedUnder(ground, "cellChip", []);
        compare(kept, [frames[0], frames[1], frames[2]]);
        verify(kept.every(frame => frame.visible));
        compare(findChild(kept[1], "chipLabel").text, "PDF");
        verify(Qt.colorEqual(kept[2].borderColor, "#d32f2f"));
        verify(Qt.colorEqual(findChild(kept[2], "chipLabel").color, Theme.textAlphaForBackground(kept[2].color)));
        compare(line.text, "", "no second line");
        verify(!line.visible);
    }
}
