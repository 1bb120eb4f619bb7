import QtQuick
import QtTest
import Movara.Shared

// Where the renderer paints with a QPainter, a list header's column titles are one item that places and draws
// them itself: they must come out in the very pixels that a row of text items and symbols draws, also when
// they were made hidden, take a click on a sortable column as a sort, and keep their items through the new
// column states a sort or a width hands out.
TestCase {
    id: testCase
    name: "ListHeader"
    when: windowShown
    visible: true
    width: 1300
    height: 100

    // A sorted column, a sortable one, a hidden one, one that cannot be sorted, and a long title that the
    // narrow header cuts.
    readonly property var columns: [
        { title: "Name", visible: true, share: 0.3, sortable: true, sortKey: "name", active: true, ascending: true },
        { title: "E-mail", visible: true, share: 0.25, sortable: true, sortKey: "email", active: false, ascending: true },
        { title: "Group", visible: false, share: 0, sortable: true, sortKey: "group", active: false, ascending: true },
        { title: "Notes", visible: true, share: 0.15, sortable: false, sortKey: "", active: false, ascending: true },
        { title: "Last assessment submitted by the coach", visible: true, share: 0.3, sortable: true, sortKey: "last",
          active: false, ascending: true }]
    function sortedDescending() {
        const flipped = testCase.columns.map(column => Object.assign({}, column));
        flipped[0].ascending = false;
        return flipped;
    }

    // The titles on the opaque ground of a page, in an area of an odd height that centres them.
    Component {
        id: paintedComponent
        Rectangle {
            id: ground
            property alias titles: titles
            property var columns: testCase.columns
            color: Theme.background00
            height: 33
            ListColumnTitles {
                id: titles
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                columns: ground.columns
                font: Qt.font({ pixelSize: Theme.titleSmall.font.pixelSize })
                textColor: Theme.text
                activeColor: Theme.primaryAccent
                arrowColor: Theme.faintText
                arrowFont: Qt.font({ family: "Material Icons", pixelSize: Theme.sizes.iconSmall })
                spacing: Theme.spacing.xs
                padding: Theme.spacing.s
            }
        }
    }
    // The same titles as a row of text items and symbols draws them.
    Component {
        id: drawnComponent
        Rectangle {
            id: ground
            property var columns: testCase.columns
            color: Theme.background00
            height: 33
            Row {
                id: titles
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                Repeater {
                    model: ground.columns
                    delegate: Item {
                        id: header
                        required property var modelData
                        visible: header.modelData.visible
                        width: titles.width * header.modelData.share
                        implicitHeight: title.implicitHeight + Theme.spacing.s
                        height: implicitHeight
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            spacing: Theme.spacing.xs
                            Text {
                                id: title
                                width: Math.min(implicitWidth, header.width - arrow.width - Theme.spacing.xs)
                                text: header.modelData.title
                                font.pixelSize: Theme.titleSmall.font.pixelSize
                                font.bold: header.modelData.active
                                color: header.modelData.active ? Theme.primaryAccent : Theme.text
                                elide: Text.ElideRight
                            }
                            MaterialIcon {
                                id: arrow
                                visible: header.modelData.sortable
                                name: header.modelData.ascending ? "arrow_upward" : "arrow_downward"
                                size: Theme.sizes.iconSmall
                                color: header.modelData.active ? Theme.primaryAccent : Theme.faintText
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: textComponent
        Text { font.pixelSize: Theme.titleSmall.font.pixelSize }
    }

    // Elsewhere the header makes text items and this item draws nothing.
    function init() {
        if (testCase.GraphicsInfo.api !== GraphicsInfo.Software)
            skip("the titles are painted only by the software renderer")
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
    function inkedPixels(image, ground) {
        let inked = 0;
        for (let y = 0; y < image.height; ++y)
            for (let x = 0; x < image.width; ++x)
                if (!Qt.colorEqual(image.pixel(x, y), ground))
                    ++inked;
        return inked;
    }

    function test_paintedTitlesMatchTheTextItemsPixelForPixel_data() {
        const cases = [];
        for (const width of [1280, 560])
            for (const dark of [false, true])
                for (const descending of [false, true])
                    cases.push({ tag: width + (dark ? " dark" : " light") + (descending ? " descending" : ""),
                                 width: width, dark: dark, columns: descending ? sortedDescending() : columns });
        return cases;
    }
    function test_paintedTitlesMatchTheTextItemsPixelForPixel(data) {
        const wasDark = Theme.dark;
        Theme.dark = data.dark;
        const painted = createTemporaryObject(paintedComponent, testCase, { width: data.width, columns: data.columns });
        const drawn = createTemporaryObject(drawnComponent, testCase, { width: data.width, columns: data.columns, y: 50 });
        waitForRendering(painted);
        waitForRendering(drawn);
        const paintedImage = grabImage(painted);
        verify(inkedPixels(paintedImage, painted.color) > 200, "the titles are drawn");
        samePixels(paintedImage, grabImage(drawn), data.tag);
        Theme.dark = wasDark;
    }

    // A list is often made before it has a width (its columns all hidden) or in a page that does not show
    // yet: once its columns and the page show, the titles are drawn as if they had been made shown.
    function test_titlesMadeHiddenAreDrawnOnceShown_data() {
        return [
            { tag: "columns hidden, then shown", columnsHidden: true, groundHidden: false },
            { tag: "in a hidden page, then shown", columnsHidden: false, groundHidden: true },
            { tag: "both", columnsHidden: true, groundHidden: true }
        ];
    }
    function test_titlesMadeHiddenAreDrawnOnceShown(data) {
        const hidden = testCase.columns.map(column => Object.assign({}, column, { visible: false }));
        const painted = createTemporaryObject(paintedComponent, testCase, {
            width: 1280, visible: !data.groundHidden, columns: data.columnsHidden ? hidden : testCase.columns });
        const drawn = createTemporaryObject(drawnComponent, testCase, { width: 1280, y: 50 });
        waitForRendering(drawn);
        // A frame while hidden, so that the titles' node is made then.
        wait(50);
        painted.columns = testCase.columns;
        painted.visible = true;
        waitForRendering(painted);
        const paintedImage = grabImage(painted);
        verify(inkedPixels(paintedImage, painted.color) > 200, "the titles are drawn");
        samePixels(paintedImage, grabImage(drawn), data.tag);
    }

    // Each title says what it shows and stands where its text item stood: as high as a text item of its
    // text, in its column's share of the width, cut where the column is too narrow; a hidden column's title
    // and an unsortable column's arrow are hidden.
    function test_theTitlesSayWhatTheyShow() {
        const ground = createTemporaryObject(paintedComponent, testCase, { width: 560 });
        waitForRendering(ground);
        const titles = ground.titles;
        const single = createTemporaryObject(textComponent, testCase, { text: "E-mail" });
        compare(titles.titleAt(1).text, "E-mail");
        compare(titles.titleAt(1).height, single.implicitHeight);
        compare(titles.implicitHeight, single.implicitHeight + Theme.spacing.s);
        verify(titles.titleAt(0).font.bold, "the sorted column's title is in bold");
        verify(!titles.titleAt(1).font.bold);
        verify(Qt.colorEqual(titles.titleAt(0).color, Theme.primaryAccent));
        verify(Qt.colorEqual(titles.titleAt(1).color, Theme.text));
        fuzzyCompare(titles.titleAt(1).x, 560 * 0.3, 0.001);
        fuzzyCompare(titles.titleAt(3).x, 560 * 0.55, 0.001);
        verify(!titles.titleAt(2).visible, "a hidden column shows no title");
        verify(titles.titleAt(4).truncated, "the long title is cut at 560 pixels");
        verify(!titles.titleAt(1).truncated);
        const arrows = [0, 1, 2, 3, 4].map(column => titles.arrowAt(column));
        verify(arrows.every(arrow => arrow !== null && arrow.objectName === "listColumnArrow"));
        verify(titles.arrowAt(5) === null);
        compare(arrows.map(arrow => arrow.visible), [true, true, false, false, true]);
        compare(arrows[0].name, "arrow_upward");
        fuzzyCompare(arrows[1].x, titles.titleAt(1).x + titles.titleAt(1).width + Theme.spacing.xs, 0.001);
        ground.width = 1280;
        waitForRendering(ground);
        verify(!titles.titleAt(4).truncated, "the long title fits at 1280 pixels");
    }

    // A click on a sortable column, on its title or beside it in the column, asks for a sort by its key; a
    // click on a column that cannot be sorted does nothing. New states of as many columns keep the titles;
    // another number of columns makes them again.
    function test_aClickSortsAndNewStatesKeepTheTitles() {
        const ground = createTemporaryObject(paintedComponent, testCase, { width: 1000 });
        waitForRendering(ground);
        const titles = ground.titles;
        const asked = [];
        titles.sortRequested.connect(key => asked.push(key));
        mouseClick(titles.titleAt(1));
        mouseClick(titles, 1000 * 0.3 + 1000 * 0.25 - 5, titles.height / 2);
        mouseClick(titles.titleAt(3));
        mouseClick(titles.titleAt(4));
        compare(asked, ["email", "email", "last"]);
        // Pressed on one column and let go over another is no click.
        mousePress(titles, 10, titles.height / 2);
        mouseRelease(titles, 1000 * 0.4, titles.height / 2);
        compare(asked.length, 3);

        const first = titles.titleAt(0);
        ground.columns = sortedDescending();
        compare(titles.titleAt(0), first, "the title is kept");
        compare(titles.arrowAt(0).name, "arrow_downward");
        ground.columns = testCase.columns.slice(0, 2);
        verify(titles.titleAt(0) !== first, "two columns make their titles again");
        compare(titles.titleAt(1).text, "E-mail");
        verify(titles.titleAt(2) === null);
    }
}
