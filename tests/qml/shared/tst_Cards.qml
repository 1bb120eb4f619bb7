import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "Cards"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    Component {
        id: containedCard
        ResponsiveContainer {
            property alias card: card
            Column {
                MyCard { id: card; objectName: "card"; width: 200; height: 80; responsiveRadius: true }
            }
        }
    }
    Component {
        id: plainContainedCard
        ResponsiveContainer {
            property alias card: card
            Column {
                MyCard { id: card; width: 200; height: 80 }
            }
        }
    }
    Component { id: looseCard; MyCard { width: 200; height: 80 } }
    Component { id: actionTile; WorkoutActionTile { width: 300; action: ({ id: "log", label: "Log", icon: "add" }) } }
    Component {
        id: tapCard
        MyCard {
            id: card
            property int taps: 0
            width: 200
            height: 100
            onTapped: card.taps += 1
            Button { objectName: "inner"; x: 10; y: 10; width: 60; height: 30; text: "x" }
        }
    }
    Component { id: button; Button { text: "Act" } }
    Component {
        id: actionCard
        ActionInfoCard { width: 500; title: "Routines missing"; description: "Two routines were removed."; primaryAction: button }
    }
    Component { id: responsiveButton; ResponsiveFilledButton { icon: "add"; label: "New Exercise" } }
    Component {
        id: menuButton
        ResponsiveFilledButton {
            id: withMenu
            property int bulkPresses: 0
            icon: "add"
            label: "New Exercise"
            availableWidth: 800
            menuItems: [ ResponsiveButtonMenuItem { icon: "star"; label: "AI Bulk Creation"; onPressed: withMenu.bulkPresses += 1 } ]
        }
    }

    function test_responsiveRadius_data() {
        return [
            { tag: "wide window: constrained column", width: 1000, radius: 20 },
            { tag: "narrow window: full width", width: 600, radius: 0 }
        ];
    }
    function test_responsiveRadius(data) {
        const container = createTemporaryObject(containedCard, testCase, { width: data.width });
        tryCompare(container.card, "cornerRadius", data.radius);
        compare(findChild(container.card, "cardShape").radius, data.radius);
    }
    // A card made plain and turned responsive later still finds its container.
    function test_responsiveRadiusTurnedOn(data) {
        const container = createTemporaryObject(plainContainedCard, testCase, { width: data.width });
        compare(container.card.cornerRadius, 20);
        container.card.responsiveRadius = true;
        tryCompare(container.card, "cornerRadius", data.radius);
    }
    function test_responsiveRadiusTurnedOn_data() { return test_responsiveRadius_data(); }

    function test_radiusOutsideAnyContainer() {
        compare(createTemporaryObject(looseCard, testCase, { responsiveRadius: true }).cornerRadius, 0);
        compare(createTemporaryObject(looseCard, testCase).cornerRadius, 20);
        compare(createTemporaryObject(looseCard, testCase, { radius: 8 }).cornerRadius, 8);
        const cornered = createTemporaryObject(looseCard, testCase,
                                               { borderRadius: { topLeft: 4, topRight: 0, bottomLeft: 0, bottomRight: 4 } });
        verify(findChild(cornered, "cardShapePath").visible);
        verify(!findChild(cornered, "cardShapeRectangle").visible);
    }

    function test_tapAreaCoversTheCardButLeavesItsControls() {
        const card = createTemporaryObject(tapCard, testCase, { tappable: true });
        compare(findChild(card, "cardTapArea").cursorShape, Qt.PointingHandCursor);
        mouseClick(card, 150, 80);
        compare(card.taps, 1);
        mouseClick(findChild(card, "inner"));
        compare(card.taps, 1);
        const plain = createTemporaryObject(tapCard, testCase);
        mouseClick(plain, 150, 80);
        compare(plain.taps, 0);
        compare(findChild(plain, "cardTapArea").cursorShape, Qt.ArrowCursor);
    }

    function test_actionInfoCardLayout_data() {
        return [
            { tag: "standard", compact: false, bottom: false, layout: "standardLayout", title: true, secondary: true },
            { tag: "bottom actions", compact: false, bottom: true, layout: "bottomActionsLayout", title: true, secondary: true },
            { tag: "compact wins", compact: true, bottom: true, layout: "compactLayout", title: false, secondary: false }
        ];
    }
    function test_actionInfoCardLayout(data) {
        const card = createTemporaryObject(actionCard, testCase,
                                           { compact: data.compact, bottomActions: data.bottom, secondaryAction: button });
        const layout = findChild(card, "actionInfoLayout").item;
        compare(layout.objectName, data.layout);
        const title = findChild(layout, "actionInfoTitle");
        compare(title !== null && title.visible, data.title);
        const secondary = findChild(layout, "secondaryAction");
        compare(secondary !== null && secondary.visible, data.secondary);
        verify(findChild(layout, "primaryAction").item !== null);
    }

    function test_actionInfoCardWithoutTitle() {
        const card = createTemporaryObject(actionCard, testCase, { title: "" });
        verify(!findChild(findChild(card, "actionInfoLayout").item, "actionInfoTitle").visible);
        verify(!findChild(findChild(card, "actionInfoLayout").item, "secondaryAction").visible);
        const outlined = createTemporaryObject(actionCard, testCase, { outlineColor: "red" });
        compare(outlined.borderWidth, 1);
    }

    Component { id: infoCard; InfoItemCard { width: 400 } }

    function test_infoItemCardShowsWhatTheBlockHas() {
        const untitled = createTemporaryObject(infoCard, testCase, { item: KitRules.infoItemView({ body: "Keep the **elbows** in" }) });
        compare(findChild(untitled, "infoItemTitle").text, "-");
        verify(!findChild(untitled, "infoItemMedia").visible);
        verify(findChild(untitled, "infoItemBody").visible);
        const media = createTemporaryObject(infoCard, testCase,
                                            { item: KitRules.infoItemView({ title: "Grip", mediaUrl: "https://youtu.be/abc", mediaType: "youtube" }) });
        verify(findChild(media, "infoItemMedia").visible);
        verify(!findChild(media, "infoItemBody").visible);
    }

    function test_responsiveButtonWidth_data() {
        return [{ tag: "576 shows the label", width: 576, label: true }, { tag: "575 only the icon", width: 575, label: false }];
    }
    function test_responsiveButtonWidth(data) {
        const b = createTemporaryObject(responsiveButton, testCase, { availableWidth: data.width });
        compare(findChild(b, "responsiveLabel").visible, data.label);
        verify(findChild(b, "responsiveIcon").visible);
        verify(!findChild(b, "responsiveDropDown").visible);
        compare(findChild(b, "responsiveMainButton").Accessible.name, "New Exercise");
    }

    function test_responsiveButtonMenu() {
        const b = createTemporaryObject(menuButton, testCase);
        const dropDown = findChild(b, "responsiveDropDown");
        verify(dropDown.visible);
        mouseClick(dropDown);
        const menu = findChild(b, "responsiveMenu");
        tryCompare(menu, "opened", true);
        compare(menu.count, 1);
        menu.itemAt(0).triggered();
        compare(b.bulkPresses, 1);
    }

    // The fill's corners: round at the button's outer ends, square where the two parts of a split button
    // meet, and the gap between the parts left open.
    function test_responsiveButtonFillCorners_data() {
        return [
            { tag: "plain: start", split: false, at: "start", filled: false },
            { tag: "plain: middle of the top edge", split: false, at: "middle", filled: true },
            { tag: "plain: end", split: false, at: "end", filled: false },
            { tag: "split: start", split: true, at: "start", filled: false },
            { tag: "split: the button's inner corner", split: true, at: "mainEnd", filled: true },
            { tag: "split: the gap", split: true, at: "gap", filled: false },
            { tag: "split: the drop-down's inner corner", split: true, at: "dropStart", filled: true },
            { tag: "split: end", split: true, at: "end", filled: false }
        ];
    }
    function test_responsiveButtonFillCorners(data) {
        const b = createTemporaryObject(data.split ? menuButton : responsiveButton, testCase, { availableWidth: 800 });
        const main = findChild(b, "responsiveMainButton");
        const dropDown = findChild(b, "responsiveDropDown");
        waitForRendering(b);
        const x = { start: 1, middle: Math.round(b.width / 2), end: b.width - 2, mainEnd: main.width - 1,
                    gap: main.width + 1, dropStart: dropDown.mapToItem(b, 0, 0).x + 1 }[data.at];
        const y = data.at === "gap" ? Math.round(b.height / 2) : 1;
        const pixel = grabImage(b).pixel(x, y);
        compare(Qt.colorEqual(pixel, Theme.primaryAccent), data.filled, data.at + " " + pixel);
    }

    Component {
        id: alignedCardComponent
        MyCard { width: 400; height: 200; Rectangle { width: 100; height: 50 } }
    }

    function test_alignedCardKeepsItsContentSizeAndPlace_data() {
        return [
            { tag: "fills without alignment", alignment: undefined, x: 0, y: 0, width: 400, height: 200 },
            { tag: "bottom right", alignment: Qt.AlignRight | Qt.AlignBottom, x: 300, y: 150, width: 100, height: 50 },
            { tag: "top left", alignment: Qt.AlignTop | Qt.AlignLeft, x: 0, y: 0, width: 100, height: 50 },
            { tag: "centred", alignment: Qt.AlignCenter, x: 150, y: 75, width: 100, height: 50 },
        ];
    }
    function test_alignedCardKeepsItsContentSizeAndPlace(data) {
        const card = createTemporaryObject(alignedCardComponent, testCase, { alignment: data.alignment });
        const frame = findChild(card, "cardFrame");
        compare(frame.x, data.x);
        compare(frame.y, data.y);
        compare(frame.width, data.width);
        compare(frame.height, data.height);
    }

    Component { id: borderedCard; MyCard { width: 200; height: 80; color: "#0000ff"; borderColor: "#ff0000" } }

    // The outline is drawn over the edge of a card with a border, and a card without one has none.
    function test_anOutlineOnlyForACardWithABorder() {
        const card = createTemporaryObject(borderedCard, testCase)
        compare(findChild(card, "cardOutline"), null)
        waitForRendering(card)
        verify(Qt.colorEqual(grabImage(card).pixel(1, 40), "#0000ff"))
        card.borderWidth = 3
        const outline = findChild(card, "cardOutline")
        verify(outline !== null)
        compare(outline.width, 200)
        compare(outline.borderWidth, 3)
        waitForRendering(card)
        const grabbed = grabImage(card)
        verify(Qt.colorEqual(grabbed.pixel(1, 40), "#ff0000"), "the left edge " + grabbed.pixel(1, 40))
        verify(Qt.colorEqual(grabbed.pixel(100, 40), "#0000ff"), "the fill " + grabbed.pixel(100, 40))
    }

    // The wrapped texts a painted heading stands for, laid out as text items lay them out; only measured.
    Component {
        id: headingTextsComponent
        Column {
            opacity: 0
            property alias title: titleText.text
            property alias subtitle: subtitleText.text
            spacing: Theme.spacing.s
            Text { id: titleText; width: parent.width; font: Theme.titleLarge.font; wrapMode: Text.Wrap }
            Text { id: subtitleText; width: parent.width; font: Theme.bodySmall.font; wrapMode: Text.Wrap; visible: text !== "" }
        }
    }
    Component { id: headingComponent; CardHeading { titleFont: Theme.titleLarge.font } }

    function test_aPaintedHeadingTakesTheHeightOfItsWrappedTexts_data() {
        const longText = "Where the planned sets of the program land on the body, for the whole program or one phase"
        return [
            { tag: "one line each", width: 560, title: "Program Volume Preview", subtitle: "Sets per muscle group" },
            { tag: "both wrapped", width: 160, title: "Program Volume Preview", subtitle: longText },
            { tag: "a word wider than the line", width: 60, title: "Supercalifragilistic", subtitle: "Sets" },
            { tag: "no subtitle", width: 200, title: "Program Volume Preview", subtitle: "" },
            { tag: "narrowed once made", width: 560, narrowTo: 120, title: "Program Volume Preview", subtitle: longText },
        ];
    }
    function test_aPaintedHeadingTakesTheHeightOfItsWrappedTexts(data) {
        const heading = createTemporaryObject(headingComponent, testCase,
                                              { width: data.width, title: data.title, subtitle: data.subtitle })
        const width = data.narrowTo ?? data.width
        heading.width = width
        const texts = createTemporaryObject(headingTextsComponent, testCase,
                                            { width: width, title: data.title, subtitle: data.subtitle })
        compare(heading.implicitHeight, texts.implicitHeight)
        compare(heading.height, heading.implicitHeight)
        // A screen reader reads the two texts the picture shows.
        compare(heading.Accessible.role, Accessible.StaticText)
        compare(heading.Accessible.name, data.title)
        compare(heading.Accessible.description, data.subtitle)
    }

    Component {
        id: headingOnColourComponent
        Rectangle {
            property alias heading: paintedHeading
            width: 300
            height: paintedHeading.height
            color: "#ff00ff"
            CardHeading { id: paintedHeading; width: 300; titleFont: Theme.titleLarge.font }
        }
    }

    // Each text is painted in its own band, the title's lines then the subtitle's under the spacing, in the
    // theme's text colour.
    function test_aPaintedHeadingPaintsBothTextsInTheirPlaces() {
        const backdrop = createTemporaryObject(headingOnColourComponent, testCase)
        backdrop.heading.title = "Program Volume"
        backdrop.heading.subtitle = "Sets per muscle group"
        const texts = createTemporaryObject(headingTextsComponent, testCase,
                                            { width: 300, title: "Program Volume", subtitle: "Sets per muscle group" })
        const titleBottom = texts.children[0].height
        const subtitleTop = texts.children[1].y
        verify(subtitleTop > titleBottom)
        waitForRendering(backdrop)
        const grabbed = grabImage(backdrop)
        function pixelsBetween(top, bottom, wanted) {
            let count = 0
            for (let y = top; y < bottom; ++y)
                for (let x = 0; x < 300; ++x)
                    if (wanted(grabbed.pixel(x, y)))
                        ++count
            return count
        }
        const ink = pixel => !Qt.colorEqual(pixel, "#ff00ff")
        const textColour = pixel => Qt.colorEqual(pixel, Theme.text)
        verify(pixelsBetween(0, titleBottom, textColour) > 20, "the title is painted")
        compare(pixelsBetween(titleBottom + 1, subtitleTop - 1, ink), 0)
        verify(pixelsBetween(subtitleTop, backdrop.height, textColour) > 20, "the subtitle is painted")
    }

    // Outside a window the renderer is unknown, and a shadow made then is made for nothing where the renderer
    // turns out to be the software one; the first shadow of a process also probes the graphics driver.
    function test_anActionTileOutsideAWindowMakesNoShadow() {
        const tile = createTemporaryObject(actionTile, null)
        verify(tile)
        compare(tile.GraphicsInfo.api, GraphicsInfo.Unknown)
        compare(findChild(tile, "workoutActionIcon").layer.enabled, false)
    }
}
