import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "Lists"
    when: windowShown
    visible: true
    width: 800
    height: 600

    ListFixture { id: fixture }

    Component {
        id: lazyComponent
        DataConnectLazyListView { anchors.fill: parent }
    }
    Component {
        id: listComponent
        GenericListView { anchors.fill: parent }
    }
    Component {
        id: sizedListComponent
        GenericListView {}
    }
    Component {
        id: cellComponent
        ListCell {}
    }
    // A row's painted parts over a white ground, so that a grab shows what they leave uncovered.
    Component {
        id: faceComponent
        Rectangle {
            property alias face: face
            width: 34
            height: 34
            color: "white"
            CheckBoxButton {
                id: face
                anchors.fill: parent
                fillColor: "#ff0000"
                outlineColor: "#00ff00"
                tickColor: "#000000"
                tint: "#0000ff"
            }
        }
    }
    Component {
        id: badgeComponent
        Rectangle {
            width: 50
            height: 50
            color: "white"
            RoundBadge { anchors.fill: parent; color: "#ff0000" }
        }
    }
    // Two boxes of one size side by side: one outlined, one plain in another colour.
    Component {
        id: boxesComponent
        Rectangle {
            width: 130
            height: 40
            color: "white"
            RoundedBoxFace { x: 0; width: 60; height: 40; radius: 10; color: "#ff0000"; borderWidth: 2; borderColor: "#00ff00" }
            RoundedBoxFace { x: 70; width: 60; height: 40; radius: 10; color: "#0000ff" }
        }
    }
    // A row's cells over a list of two columns without actions.
    QtObject {
        id: twoColumns
        property var columns: [{ visible: true, share: 0.5 }, { visible: true, share: 0.5 }]
        property var actionLabels: []
        function toggleItemSelection(id) {}
    }
    Component {
        id: rowCellsComponent
        ListRowCells {
            list: twoColumns
            index: 0
            itemId: "ann"
            leading: null
            selected: false
            isPlaceholder: false
            isLoadMore: false
            width: 600
            height: 50
        }
    }

    function makeList(count) {
        const view = createTemporaryObject(listComponent, testCase, { model: fixture.genericList(count) });
        waitForRendering(view);
        return view;
    }

    function rows(view) {
        return findChild(view, "listRows");
    }

    function visibleTexts(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible)
                continue;
            if (child.text !== undefined && typeof child.text === "string" && child.text.length > 0)
                found.push(child.text);
            visibleTexts(child, found);
        }
        return found;
    }

    function test_onlyTheRowsInViewAreMade() {
        const view = makeList(10000);
        const list = rows(view);
        compare(list.count, 10000);
        verify(list.contentItem.children.length < 40, "made " + list.contentItem.children.length + " rows");
        list.positionViewAtIndex(5000, ListView.Beginning);
        waitForRendering(view);
        verify(list.contentItem.children.length < 40);
        // Sorted by name, as the first sortable column asks.
        const names = [];
        for (let i = 0; i < 10000; ++i)
            names.push("Item " + i);
        names.sort();
        verify(visibleTexts(list.contentItem, []).indexOf(names[5000]) >= 0);
    }

    function test_searchFiltersAndTheEmptyStateNamesWhy() {
        const view = makeList(12);
        const search = findChild(view, "listSearch");
        search.text = "ITEM 1";
        tryCompare(rows(view), "count", 3); // Item 1, Item 10, Item 11
        search.text = "nothing";
        tryCompare(findChild(view, "listEmptyState"), "visible", true);
        verify(visibleTexts(view, []).indexOf("No items found") >= 0);
    }

    function test_narrowWindowsHideSecondaryColumns() {
        const view = makeList(3);
        verify(visibleTexts(view, []).indexOf("Group") >= 0);
        view.anchors.fill = undefined;
        view.width = 500;
        view.height = 400;
        waitForRendering(view);
        const texts = visibleTexts(view, []);
        verify(texts.indexOf("Group") < 0, "the second column shows only from 576 px");
        verify(texts.indexOf("Name") >= 0);
    }

    // A sort hands the header new column states: its titles take them and stay the items they were.
    function test_aSortFlipsTheArrowOfTheTitleItKeeps() {
        const view = makeList(3);
        const title = findChild(view, "listColumnTitle");
        const arrow = findChild(view, "listColumnArrow");
        compare(title.text, "Name");
        verify(title.font.bold, "the sorted column's title is in bold");
        compare(arrow.name, "arrow_upward");
        mouseClick(title);
        tryCompare(arrow, "name", "arrow_downward");
        compare(findChild(view, "listColumnTitle"), title, "the title is kept");
        verify(title.font.bold);
    }

    // The header's parts stand where a row of them would: the titles from a small indent up to the control at
    // the end, a row's spacing of 5 between them, each part centred on the header; the rows take the rest.
    function test_theHeaderLinesUpItsTitlesAndControl_data() {
        return [
            { tag: "paged list, wide window: the select-all box", paged: true, windowWidth: 800, control: "listSelectAll" },
            { tag: "paged list, narrow window: the Select button", paged: true, windowWidth: 500, control: "listSelect" },
            { tag: "in-memory list: the select-all box", paged: false, windowWidth: 800, control: "listSelectAll" }
        ];
    }
    function test_theHeaderLinesUpItsTitlesAndControl(data) {
        const window = testCase.Window.window;
        const wide = window.width;
        window.width = data.windowWidth;
        try {
            const view = createTemporaryObject(data.paged ? lazyComponent : listComponent, testCase,
                                               { model: data.paged ? fixture.lazyList(3, 20) : fixture.genericList(3) });
            tryVerify(() => findChild(view, data.control) !== null && findChild(view, data.control).visible, 1000,
                      data.control + " shows");
            waitForRendering(view);
            const header = findChild(view, "listHeader");
            const control = findChild(header, data.control);
            const box = control.mapToItem(header, 0, 0, control.width, control.height);
            const end = header.model.actionLabels.length > 0 ? Theme.spacing.xxl + 5 : 0;
            fuzzyCompare(box.x + box.width, header.width - end, 0.5, "the control ends the header");
            compare(box.x, Math.round(box.x), "the control stands on a whole pixel");
            fuzzyCompare(box.y + box.height / 2, header.height / 2, 0.5, "the control is centred on the header");
            const titles = namedUnder(header, "listColumnTitle", []).filter(title => title.visible && title.text.length > 0);
            verify(titles.length > 0);
            const shown = titles.filter(title => title.mapToItem(header, 0, 0).x >= 0 && title.width > 0);
            compare(shown[0].mapToItem(header, 0, 0).x, Theme.spacing.s + 5, "the titles start after the indent");
            for (const title of shown) {
                const text = title.mapToItem(header, 0, 0, title.width, title.height);
                verify(text.x + text.width <= box.x - 5, title.text + " ends before the control");
                fuzzyCompare(text.y + text.height / 2, header.height / 2, 1, title.text + " is centred on the header");
            }
            const list = rows(view);
            const area = list.mapToItem(view, 0, 0, list.width, list.height);
            const line = header.mapToItem(view, 0, 0, header.width, header.height);
            compare(area.y, line.y + line.height + Theme.spacing.s, "the rows start below the header");
            compare(area.y + area.height, view.height, "the rows take the rest of the list");
        } finally {
            window.width = wide;
        }
    }

    // The keyboard reaches the header's box from the search field, and Space there selects every row.
    function test_tabFromTheSearchReachesSelectAll_data() {
        return [{ tag: "paged list", paged: true }, { tag: "in-memory list", paged: false }];
    }
    function test_tabFromTheSearchReachesSelectAll(data) {
        const view = createTemporaryObject(data.paged ? lazyComponent : listComponent, testCase,
                                           { model: data.paged ? fixture.lazyList(3, 20) : fixture.genericList(3) });
        tryCompare(rows(view), "count", 3);
        waitForRendering(view);
        findChild(view, "listSearch").forceActiveFocus();
        keyClick(Qt.Key_Tab);
        const selectAll = findChild(view, "listSelectAll");
        verify(selectAll.activeFocus, "Tab goes from the search field to the select-all box");
        verify(!selectAll.checked);
        keyClick(Qt.Key_Space);
        tryCompare(selectAll, "checked", true);
        compare(namedUnder(rows(view).contentItem, "rowCheckbox", []).filter(box => box.visible && box.checked).length, 3,
                "every row is selected");
    }

    function test_selectAllThenDeleteTheSelection() {
        const view = makeList(4);
        const selectAll = findChild(view, "listSelectAll");
        mouseClick(selectAll);
        verify(visibleTexts(view, []).indexOf("4 item(s) selected") >= 0);
        mouseClick(findChild(view, "listDeleteSelected"));
        tryVerify(() => fixture.done.indexOf("4 item(s) deleted successfully") >= 0, 2000, fixture.done.join(" | "));
        verify(fixture.done.indexOf("deleted 4") >= 0);
        tryCompare(findChild(view, "listEmptyState"), "visible", true);
        verify(!findChild(view, "listDeleteSelected").visible);
    }

    // In a phone's width the selection's text and buttons share one line only while they fit: a button is never
    // squeezed below its label, and nothing of the bar is drawn past the list's edge.
    function test_theSelectionBarKeepsItsButtonsWholeInANarrowList_data() {
        return [{ tag: "phone", width: 340 }, { tag: "narrow window", width: 520 }, { tag: "wide", width: 800 }];
    }
    function test_theSelectionBarKeepsItsButtonsWholeInANarrowList(data) {
        const view = createTemporaryObject(sizedListComponent, testCase, { model: fixture.genericList(4), width: data.width,
                                                                         height: 600 });
        waitForRendering(view);
        mouseClick(findChild(view, "listSelectAll"));
        const clear = findChild(view, "listClearSelection");
        const remove = findChild(view, "listDeleteSelected");
        tryVerify(() => clear.visible && remove.visible);
        waitForRendering(view);
        for (const button of [clear, remove]) {
            verify(button.width >= button.implicitWidth - 0.5, button.text + " keeps its label's width: " + button.width
                   + " of " + button.implicitWidth);
            const place = button.mapToItem(view, 0, 0, button.width, button.height);
            verify(place.x >= 0 && place.x + place.width <= view.width + 0.5, button.text + " lies inside the list: "
                   + place.x + " + " + place.width + " of " + view.width);
        }
        const a = clear.mapToItem(view, 0, 0, clear.width, clear.height);
        const b = remove.mapToItem(view, 0, 0, remove.width, remove.height);
        verify(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y,
               "the two buttons do not overlap");
    }

    // Pills that do not fit their cell once overflowed it: under the name they wrapped past the row's height over
    // the next row's pills, after it they ran into the next column. Each pill shown lies inside its own cell.
    function test_aCellsPillsStayInsideItsCell_data() {
        return [{ tag: "under the name, narrow", width: 360, inline: false },
                { tag: "after the name, narrow", width: 360, inline: true },
                { tag: "under the name, wide", width: 900, inline: false }];
    }
    function test_aCellsPillsStayInsideItsCell(data) {
        const view = createTemporaryObject(sizedListComponent, testCase, { model: fixture.chippedList(5, data.inline),
                                                                         width: data.width, height: 600 });
        waitForRendering(view);
        const list = rows(view);
        tryCompare(list, "count", 3);
        const shown = namedUnder(list.contentItem, "cellChip", []).filter(chip => chip.visible);
        verify(shown.length > 0, "some pills show");
        const rowsOf = namedUnder(list.contentItem, "cellText", []).filter(text => text.visible && text.text.startsWith("Exercise"));
        for (const chip of shown) {
            const place = chip.mapToItem(list.contentItem, 0, 0, chip.width, chip.height);
            const row = chip.parent.mapToItem(list.contentItem, 0, 0, chip.parent.width, chip.parent.height);
            verify(place.y >= row.y - 0.5 && place.y + place.height <= row.y + row.height + 0.5,
                   "a pill stays in its row: " + place.y + "+" + place.height + " in " + row.y + "+" + row.height);
            for (const other of shown) {
                if (other === chip)
                    continue;
                const b = other.mapToItem(list.contentItem, 0, 0, other.width, other.height);
                verify(place.x + place.width <= b.x + 0.5 || b.x + b.width <= place.x + 0.5 || place.y + place.height <= b.y + 0.5
                       || b.y + b.height <= place.y + 0.5, "two pills overlap");
            }
        }
        // The name column ends where the group's titles begin: no pill of the name reaches it.
        const groups = namedUnder(list.contentItem, "cellText", []).filter(text => text.visible && text.text.startsWith("Group"));
        verify(groups.length > 0);
        const groupX = groups[0].mapToItem(list.contentItem, 0, 0).x;
        for (const chip of shown)
            verify(chip.mapToItem(list.contentItem, 0, 0).x + chip.width <= groupX + 0.5, "a pill stays in its column");
    }

    function test_thePagedListLoadsMoreOnRequest() {
        const view = createTemporaryObject(lazyComponent, testCase, { model: fixture.lazyList(30, 20) });
        const list = rows(view);
        tryCompare(list, "count", 21); // twenty rows and the load-more entry
        // The load-more entry is taller than a row: its height is known only once it has been made.
        list.positionViewAtEnd();
        waitForRendering(view);
        list.positionViewAtEnd();
        waitForRendering(view);
        let loadMore = null;
        for (let i = 0; i < list.contentItem.children.length; ++i)
            if (list.contentItem.children[i].isLoadMore)
                loadMore = findChild(list.contentItem.children[i], "listLoadMore");
        verify(loadMore, "no load-more entry at the end");
        tryCompare(loadMore, "visible", true);
        mouseClick(loadMore);
        tryCompare(list, "count", 30);
    }
    // The full cell (ListCell) of each of the first `count` rows the view shows.
    function firstRowsCells(list, count) {
        const cells = [];
        for (let i = 0; i < count; ++i)
            cells.push(list.itemAtIndex(i) ? findChild(list.itemAtIndex(i), "cellText").parent : null);
        return cells;
    }

    // A search goes through the placeholder rows, whose cells are plain texts, to rows whose cells have a second
    // line: the rows that become placeholders and then the found rows keep the cells they have, whether the
    // search answers before the next frame or after one showed the placeholders.
    function test_aSearchKeepsTheCellsOfTheRowsThatShowItsPlaceholders_data() {
        return [{ tag: "answered at once", hold: false }, { tag: "answered after a frame", hold: true }];
    }
    function test_aSearchKeepsTheCellsOfTheRowsThatShowItsPlaceholders(data) {
        fixture.holdSearches = data.hold;
        const model = fixture.searchableLazyList(30);
        const view = createTemporaryObject(lazyComponent, testCase, { model: model });
        const list = rows(view);
        tryCompare(list, "count", 21);
        waitForRendering(view);
        const before = firstRowsCells(list, 8);
        const secondLines = before.map(cell => findChild(cell, "cellSubtitle"));
        compare(secondLines[0].text, "first page");
        model.searchChanged("squat");
        if (data.hold) {
            tryVerify(() => model.isLoading);
            waitForRendering(view);
            // Until it answers, the rows are the placeholders, which show none of the texts their cells keep.
            compare(list.count, 8);
            for (let i = 0; i < 8; ++i) {
                verify(list.itemAtIndex(i).isPlaceholder, "placeholder " + i);
                compare(visibleTexts(list.itemAtIndex(i), []), [], "placeholder " + i);
            }
            fixture.answerSearch();
        }
        tryVerify(() => !model.isLoading && list.count === 21 && !list.itemAtIndex(0).isPlaceholder
                        && findChild(list.itemAtIndex(0), "cellText").text === "Found 0");
        waitForRendering(view);
        const after = firstRowsCells(list, 8);
        for (let i = 0; i < 8; ++i) {
            verify(after[i] === before[i], "the cell of row " + i + " was made anew");
            compare(findChild(after[i], "cellText").text, "Found " + i);
            verify(findChild(after[i], "cellSubtitle") === secondLines[i], "the second line of row " + i + " was made anew");
            compare(secondLines[i].text, "squat");
            verify(secondLines[i].visible, "the second line of row " + i + " stays hidden");
        }
        fixture.holdSearches = false;
    }
    // A page's loader may make the list before it is in a window: its selection must still take the window's
    // width once placed there, and follow the window as it is resized. Outside a window the width is unknown:
    // no "Select" button is made there only to go again when a wide window takes the list.
    function test_theSelectionFollowsTheWindowOnceTheListIsPlacedInIt() {
        const view = createTemporaryObject(lazyComponent, null, { model: fixture.lazyList(3, 20) });
        verify(!view.Window.window);
        wait(50);
        verify(findChild(view, "listSelect") === null, "made outside a window, the list is taken for no narrow screen");
        view.parent = testCase;
        const list = rows(view);
        tryCompare(list, "count", 3);
        tryVerify(() => findChild(view, "listSelect") === null, 1000, "no Select button in a wide window");
        verify(findChild(view, "listSelectAll").visible);
        // The rows' views are made at the list's next polish, which may come a frame after its count.
        tryVerify(() => namedUnder(list.contentItem, "rowCheckbox", []).length === 3, 1000, "a view for each row");
        const boxes = namedUnder(list.contentItem, "rowCheckbox", []);
        compare(boxes.length, 3);
        verify(boxes.every(box => box.visible));
        const window = view.Window.window;
        const wide = window.width;
        window.width = 500;
        tryVerify(() => findChild(view, "listSelect") !== null, 1000, "a narrowed window asks for Select first");
        verify(boxes.every(box => !box.visible));
        window.width = wide;
        tryVerify(() => findChild(view, "listSelect") === null);
        verify(boxes.every(box => box.visible));
    }
    function fuzzyColour(actual, expected, what) {
        const near = (a, b) => Math.abs(a - b) < 0.06;
        verify(near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b),
               what + ": " + actual + " where " + expected + " was expected");
    }

    // The check box's one picture: the box outlined or filled, its tick, and the halo under it only while it is
    // pointed at or focused. The points: the box's middle (beside the tick), its outline, and beside the box.
    function test_aCheckBoxDrawsItsStateAndItsHalo_data() {
        const white = Qt.rgba(1, 1, 1, 1), red = Qt.rgba(1, 0, 0, 1), green = Qt.rgba(0, 1, 0, 1);
        const halo = Qt.rgba(0.75, 0.75, 1, 1);
        return [
            { tag: "open", checked: false, reach: "", middle: white, outline: green, beside: white },
            { tag: "ticked", checked: true, reach: "", middle: red, outline: red, beside: white },
            { tag: "open, pointed at", checked: false, reach: "pointer", middle: halo, outline: green, beside: halo },
            { tag: "ticked, focused", checked: true, reach: "focus", middle: red, outline: red, beside: halo },
        ];
    }
    function test_aCheckBoxDrawsItsStateAndItsHalo(data) {
        const ground = createTemporaryObject(faceComponent, testCase, { x: 10, y: 10 });
        ground.face.checked = data.checked;
        if (data.reach === "pointer")
            mouseMove(ground.face, 30, 30);
        else if (data.reach === "focus")
            ground.face.forceActiveFocus();
        compare(ground.face.halo, data.reach !== "");
        waitForRendering(ground);
        const picture = grabImage(ground);
        fuzzyColour(picture.pixel(14, 15), data.middle, "the middle");
        fuzzyColour(picture.pixel(9, 17), data.outline, "the outline");
        fuzzyColour(picture.pixel(5, 17), data.beside, "beside the box");
        // The tick crosses the box below its middle.
        fuzzyColour(picture.pixel(16, 19), data.checked ? Qt.rgba(0, 0, 0, 1) : data.middle, "the tick");
        // Toggled, the same box shows the other state.
        ground.face.checked = !data.checked;
        waitForRendering(ground);
        const toggled = grabImage(ground);
        fuzzyColour(toggled.pixel(16, 19), data.checked ? data.beside : Qt.rgba(0, 0, 0, 1), "the tick once toggled");
        fuzzyColour(toggled.pixel(5, 17), data.beside, "beside the box once toggled");
        mouseMove(testCase, 700, 500);
    }

    function test_aRoundBadgeIsADiscInItsColour() {
        const ground = createTemporaryObject(badgeComponent, testCase, { x: 10, y: 60 });
        waitForRendering(ground);
        const picture = grabImage(ground);
        fuzzyColour(picture.pixel(25, 25), Qt.rgba(1, 0, 0, 1), "the middle");
        fuzzyColour(picture.pixel(25, 2), Qt.rgba(1, 0, 0, 1), "the top edge");
        fuzzyColour(picture.pixel(3, 3), Qt.rgba(1, 1, 1, 1), "outside the disc, in the corner");
    }

    // Boxes alike in size share a painted picture only when their looks match: the plain blue box is not
    // drawn as the outlined red one beside it.
    function test_aRoundedBoxFaceDrawsItsCornersOutlineAndColour() {
        const ground = createTemporaryObject(boxesComponent, testCase, { x: 10, y: 120 });
        waitForRendering(ground);
        const picture = grabImage(ground);
        fuzzyColour(picture.pixel(30, 20), Qt.rgba(1, 0, 0, 1), "the outlined box's middle");
        fuzzyColour(picture.pixel(30, 0), Qt.rgba(0, 1, 0, 1), "its outline along the top");
        fuzzyColour(picture.pixel(1, 1), Qt.rgba(1, 1, 1, 1), "outside its rounded corner");
        fuzzyColour(picture.pixel(100, 20), Qt.rgba(0, 0, 1, 1), "the plain box's middle");
        fuzzyColour(picture.pixel(100, 0), Qt.rgba(0, 0, 1, 1), "its top edge, not outlined");
        fuzzyColour(picture.pixel(71, 1), Qt.rgba(1, 1, 1, 1), "outside its rounded corner");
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

    function test_rowsDrawTheirPillsReadablyAndAPictureOnlyWhereTheyHaveOne() {
        const view = createTemporaryObject(listComponent, testCase, { model: fixture.decoratedList() });
        waitForRendering(view);
        const list = rows(view);
        compare(list.count, 2);
        const chips = namedUnder(list.contentItem, "cellChip", []);
        compare(chips.length, 2);
        const labels = chips.map(chip => findChild(chip, "chipLabel").text).sort();
        compare(labels, ["Coach", "Lead"]);
        for (const chip of chips) {
            const label = findChild(chip, "chipLabel");
            // The outlined pill: the label inside 6 px at the sides and 2 above and below, in the shade that
            // reads on the pill's own (opaque) fill.
            compare(chip.width, label.implicitWidth + 12);
            compare(chip.height, label.implicitHeight + 4);
            compare(label.font.pixelSize, 11);
            verify(Qt.colorEqual(label.color, Theme.textAlphaForBackground(chip.color)), label.text);
            compare(chip.color.a, 1);
        }
        const red = chips.find(chip => findChild(chip, "chipLabel").text === "Lead");
        verify(Qt.colorEqual(red.borderColor, "#d32f2f"));
        // Ann's picture never comes: her symbol stands in. Bob's disc has his symbol and no picture at all.
        const pictures = namedUnder(list.contentItem, "rowAvatar", []);
        compare(pictures.length, 1);
        const fallbacks = namedUnder(list.contentItem, "rowAvatarFallback", []);
        compare(fallbacks.length, 1);
        tryVerify(() => fallbacks[0].visible);
        compare(namedUnder(list.contentItem, "rowLeadingBadge", []).length, 2);
    }

    // A person's symbol stands in a leading disc only while the picture loads or when it fails, and is made
    // only then: a picture that is there at once (from the cache) and a placeholder's blank disc make none.
    Component {
        id: avatarComponent
        ListRowAvatarFace { width: 50; height: 50 }
    }
    function test_anAvatarMakesThePersonsSymbolOnlyWhileItStandsIn_data() {
        return [
            { tag: "loaded", url: "qrc:/assets/icons/movara-icon.png", blank: false, status: Image.Ready, symbol: false },
            { tag: "fails", url: "file:///nowhere/ann.png", blank: false, status: Image.Error, symbol: true },
            { tag: "loading", url: "http://192.0.2.1/ann.png", blank: false, status: Image.Loading, symbol: true },
            { tag: "placeholder", url: "http://192.0.2.1/ann.png", blank: true, status: Image.Null, symbol: false },
        ];
    }
    function test_anAvatarMakesThePersonsSymbolOnlyWhileItStandsIn(data) {
        const disc = createTemporaryObject(avatarComponent, testCase,
                                           { leading: { avatar: data.url }, blank: data.blank });
        const picture = findChild(disc, "rowAvatar");
        tryCompare(picture, "status", data.status);
        if (!data.symbol) {
            tryVerify(() => findChild(disc, "rowAvatarFallback") === null, 1000, "no symbol");
            return;
        }
        const symbol = findChild(disc, "rowAvatarFallback");
        verify(symbol !== null && symbol.visible);
        compare(symbol.parent, disc);
        if (data.status !== Image.Loading)
            return;
        // Once the picture is there the symbol goes.
        disc.leading = { avatar: "qrc:/assets/icons/movara-icon.png" };
        tryCompare(picture, "status", Image.Ready);
        tryVerify(() => findChild(disc, "rowAvatarFallback") === null, 1000, "the symbol goes");
    }

    // A person's picture is read at its disc's size rather than at the file's own (512 pixels a side here).
    function test_anAvatarsPictureIsReadAtItsDiscsSize() {
        const disc = createTemporaryObject(avatarComponent, testCase,
                                           { leading: { avatar: "qrc:/assets/icons/movara-icon.png" }, blank: false });
        const picture = findChild(disc, "rowAvatar");
        tryCompare(picture, "status", Image.Ready);
        compare(picture.sourceSize, Qt.size(50, 50));
        compare(picture.implicitWidth, 50);
        compare(picture.implicitHeight, 50);
    }

    // Where the renderer draws effects the picture is seen through a disc: the layer makes its mask beside the
    // picture, in the disc, without failing. The software renderer of the tests never turns the layer on itself.
    function test_anAvatarsPictureIsMaskedToItsDiscWhereTheLayerIsOn() {
        const disc = createTemporaryObject(avatarComponent, testCase,
                                           { leading: { avatar: "qrc:/assets/icons/movara-icon.png" }, blank: false });
        const picture = findChild(disc, "rowAvatar");
        verify(!picture.layer.enabled);
        picture.layer.enabled = true;
        const masks = Array.from(disc.children).filter(child => child.maskSource !== undefined);
        compare(masks.length, 1);
        compare(masks[0].width, disc.width);
    }

    // A cell's text stands centred with its subtitle under it, or above its pills, as one block, for the first
    // value and for the next one a reused row hands it; placing it never runs into a binding loop.
    function test_aCellCentresItsTextWithItsSubtitleOrItsPills_data() {
        return [
            { tag: "subtitle", under: "cellSubtitle",
              first: { text: "Client Onboarding", emphasised: true, subtitle: "Jonas Berg - jonas@example.com" },
              next: { text: "Goals", emphasised: true, subtitle: "Mia Keller - mia@example.com" } },
            { tag: "pills under", under: "cellChip",
              first: { text: "Ann", chips: [{ label: "Coach" }] },
              next: { text: "Bob", chips: [{ label: "Lead", color: "#d32f2f" }] } },
        ];
    }
    function test_aCellCentresItsTextWithItsSubtitleOrItsPills(data) {
        failOnWarning(/Binding loop/);
        // Sized once made, as a row's strip sizes its cells.
        const cell = createTemporaryObject(cellComponent, testCase, { cell: data.first });
        cell.width = 300;
        cell.height = 54;
        waitForRendering(cell);
        cell.cell = data.next;
        waitForRendering(cell);
        const text = findChild(cell, "cellText");
        const under = findChild(cell, data.under);
        verify(under, data.under);
        compare(text.text, data.next.text);
        const textTop = text.mapToItem(cell, 0, 0).y;
        const underTop = under.mapToItem(cell, 0, 0).y;
        const underBottom = underTop + under.height;
        verify(underTop >= textTop + text.height, "under the text: " + underTop + " < " + (textTop + text.height));
        verify(underTop <= textTop + text.height + 2, "right under the text: " + underTop);
        // The block's margins above and below are alike.
        fuzzyCompare(textTop, cell.height - underBottom, 1);
    }

    // A name in bold is drawn by the same single text as a plain cell, in the title's font; a name with a pill
    // is drawn with it by the strip (the offscreen tests paint with the software renderer), still in that font.
    function test_aTextCellInBoldIsItsTextAloneInTheTitleFont() {
        const row = createTemporaryObject(rowCellsComponent, testCase, {
            cells: [{ text: "Ann Berg", emphasised: true, inline: true, chips: [] }, "ann@example.com"] });
        waitForRendering(row);
        let texts = namedUnder(row, "cellText", []);
        compare(texts.length, 2);
        const strip = texts[1].parent;
        compare(texts[0].parent, strip);
        compare(texts[0].text, "Ann Berg");
        compare(texts[0].font.weight, Theme.titleMedium.font.weight);
        compare(texts[0].font.pixelSize, Theme.titleMedium.font.pixelSize);
        compare(texts[1].font.weight, Theme.bodyMedium.font.weight);
        compare(texts[1].font.pixelSize, Theme.bodyMedium.font.pixelSize);
        verify(texts[0].font.weight !== texts[1].font.weight || texts[0].font.pixelSize !== texts[1].font.pixelSize,
               "the title and body fonts differ");
        row.cells = [{ text: "Ann Berg", emphasised: true, inline: true, chips: [{ label: "You" }] }, "ann@example.com"];
        waitForRendering(row);
        texts = namedUnder(row, "cellText", []);
        compare(texts.length, 2);
        const name = texts.find(text => text.text === "Ann Berg");
        verify(name, "the name is shown");
        verify(name.parent === strip && name.elide === undefined, "the strip draws the pill's cell");
        compare(name.font.weight, Theme.titleMedium.font.weight);
        compare(namedUnder(row, "cellChip", []).length, 1);
    }

    // The owner's views of a table's cells, each with the width it had when it was complete.
    property var completedCells: []
    Component {
        id: sizedCellComponent
        Item {
            id: sizedCell
            required property var cellData
            Component.onCompleted: testCase.completedCells.push({ cell: sizedCell, width: sizedCell.width })
        }
    }

    function test_aTablesCellsAreMadeAtTheWidthTheyAreShownAt_data() {
        return [{ tag: "generic list", paged: false }, { tag: "paged list", paged: true }];
    }
    // A row that got its size only after its cells were made would lay their texts out twice. The view makes
    // its first row before the layout has given the view its width, to learn a row's height: that row alone
    // is made at no width.
    function test_aTablesCellsAreMadeAtTheWidthTheyAreShownAt(data) {
        completedCells = [];
        const model = data.paged ? fixture.lazyList(4, 4, true) : fixture.genericList(4, true);
        const view = createTemporaryObject(data.paged ? lazyComponent : listComponent, testCase,
                                           { model: model, customCell: sizedCellComponent });
        tryVerify(() => completedCells.length === 4, 5000, "made " + completedCells.length + " cells");
        waitForRendering(view);
        for (const made of completedCells.slice(1)) {
            verify(made.cell.width > 0, "a shown cell has a width");
            compare(made.width, made.cell.width);
        }
    }
}
