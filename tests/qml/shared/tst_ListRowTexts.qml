import QtQuick
import QtTest
import Movara.Shared

// Where the renderer paints with a QPainter, a row's strip draws its plain texts itself, in one node: they
// must come out in the very pixels the text items drew, for every font, width and theme a table shows them in.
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
    Component {
        id: groundComponent
        Rectangle {
            property alias row: row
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
                cells: [{ text: "Anna Berg-Lindqvist", emphasised: true },
                        "anna.berg-lindqvist.with.a.long.address@example.com", 42]
                leading: null
                selected: false
                isPlaceholder: false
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
        for (const width of [1280, 560])
            for (const dark of [false, true])
                for (const selected of [false, true])
                    cases.push({ tag: width + (dark ? " dark" : " light") + (selected ? " selected" : ""),
                                 width: width, dark: dark, selected: selected });
        return cases;
    }
    function test_paintedTextsMatchTheTextItemsPixelForPixel(data) {
        const wasDark = Theme.dark;
        Theme.dark = data.dark;
        const ground = createTemporaryObject(groundComponent, testCase, { width: data.width });
        ground.row.selected = data.selected;
        const cells = strip(ground);
        verify(cells.paintsTexts);
        verify(cells.cellAt(1).elide === undefined, "the strip draws the texts itself");
        waitForRendering(ground);
        const painted = grabImage(ground);
        // The grab holds the texts: within the name's cell, pixels in the text's colour, well off the ground.
        let inked = 0;
        for (let x = 8; x < 8 + cells.cellAt(0).width; ++x)
            for (let y = 15; y < 35; ++y)
                if (!Qt.colorEqual(painted.pixel(x, y), ground.color))
                    ++inked;
        verify(inked > 100, "the name is drawn: " + inked + " pixels off the ground");
        const truncated = findChild(ground, "cellText").parent.cellAt(1).truncated;
        // The same row drawn by text items.
        cells.paintsTexts = false;
        waitForRendering(ground);
        const email = cells.cellAt(1);
        verify(email.elide !== undefined, "a text item draws the cell");
        compare(truncated, email.truncated, "the e-mail is cut alike");
        samePixels(painted, grabImage(ground), data.tag);
        Theme.dark = wasDark;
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
}
