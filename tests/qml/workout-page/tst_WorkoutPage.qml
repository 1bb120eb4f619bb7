import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The screen of the running workout: the layout follows the width across 992 pixels, the first play in the
// narrow layout opens the pager route on the current exercise, a route wider than tall shows the horizontal
// pager, and the wide layout's pager moves on a choice but paging never moves the workout.
TestCase {
    id: testCase
    name: "WorkoutPage"
    when: windowShown
    visible: true
    width: 1280
    height: 1000

    WorkoutPageFixture { id: fixture }

    Component {
        id: pageComponent
        WorkoutPage { model: fixture.page() }
    }

    function makePage(width, height) {
        const page = createTemporaryObject(pageComponent, testCase, { width: width, height: height });
        verify(page);
        waitForRendering(page);
        return page;
    }

    function layoutOf(page) {
        return findChild(page, "workoutLayout").item.objectName;
    }

    function test_resizingAcross992SwapsTheLayouts() {
        const page = makePage(1280, 800);
        compare(layoutOf(page), "workoutLandscapeLayout");
        verify(findChild(page, "exercisePlayerPageView"));
        page.width = 991;
        tryCompare(findChild(page, "workoutLayout").item, "objectName", "workoutPortraitLayout");
        tryVerify(() => findChild(page, "exercisePlayerPageView") === null, 1000, "the narrow layout has no pager of its own");
        page.width = 992;
        tryCompare(findChild(page, "workoutLayout").item, "objectName", "workoutLandscapeLayout");
    }

    Component {
        id: emptyPageComponent
        WorkoutPage { model: fixture.pageWithoutWorkout() }
    }

    function test_withoutAWorkoutThePageSaysSoAndLeadsToTheWorkouts() {
        const page = createTemporaryObject(emptyPageComponent, testCase, { width: 560, height: 900 });
        verify(page);
        waitForRendering(page);
        verify(findChild(page, "workoutError").visible);
        compare(findChild(page, "workoutLayout").item, null);
        const before = fixture.routineListOpens;
        mouseClick(findChild(page, "findWorkout"));
        compare(fixture.routineListOpens, before + 1);
    }

    function test_firstPlayInTheNarrowLayoutOpensThePagerOnTheCurrentExercise() {
        const page = makePage(800, 1000);
        const routes = findChild(page, "pagerRoutes");
        compare(routes.depth, 0);
        const controls = findChild(page, "overviewControls");
        verify(controls);
        const play = findChild(controls, "play");
        tryVerify(() => play.visible && play.enabled);
        mouseClick(play);

        tryCompare(routes, "depth", 1);
        verify(fixture.isPlaying);
        compare(fixture.currentExercise, "Squat");
        const route = routes.currentItem;
        compare(route.objectName, "workoutExercisePlayerPageView");
        const pages = findChild(route, "playablePages");
        verify(pages);
        tryCompare(pages, "currentIndex", fixture.currentPage);
        verify(findChild(route, "BaseExercisePlayerPage-Squat"));
        verify(findChild(route, "workoutControls"));
        verify(findChild(route, "workoutAppBar"));

        // The thumbnail strip sits 88 pixels high above the pages and follows the page shown; a tap on a
        // tile pages there without changing the exercise.
        const slot = findChild(route, "thumbnailStripSlot");
        tryCompare(slot, "height", 88);
        const strip = slot.item;
        compare(strip.objectName, "workoutThumbnailStrip");
        tryCompare(strip.stripModel, "selectedIndex", fixture.currentPage);
        tryVerify(() => findChild(strip, "thumbnail-3") !== null);
        const tile = findChild(strip, "thumbnail-3");
        mouseClick(tile);
        tryCompare(pages, "currentIndex", 3);
        tryCompare(strip.stripModel, "selectedIndex", 3);
        compare(fixture.currentExercise, "Squat");

        // The app bar's menu button closes the route, back to the overview, and leaves the App's router alone.
        const menu = findChild(findChild(route, "workoutAppBar"), "menuButton");
        verify(menu.visible);
        mouseClick(menu);
        tryCompare(routes, "depth", 0);
        compare(fixture.appBacks(), 0);
    }

    function test_aPagerRouteWiderThanTallShowsTheHorizontalPager() {
        const page = makePage(900, 700);
        compare(layoutOf(page), "workoutPortraitLayout");
        fixture.choose(2, 2);
        const routes = findChild(page, "pagerRoutes");
        tryCompare(routes, "depth", 1);
        const route = routes.currentItem;
        verify(findChild(route, "wideForm"));
        const horizontal = findChild(route, "horizontalExercisePlayerPageView");
        verify(horizontal);
        const pages = findChild(horizontal, "playablePages");
        verify(!pages.interactive, "the wide form does not swipe");
        // Choosing before play made the chosen exercise current, and the pager shows it.
        compare(fixture.currentExercise, "Bench");
        tryCompare(pages, "currentIndex", 2);
        verify(findChild(route, "workoutControlsSlot").visible);
        const strip = findChild(route, "workoutControls");
        verify(findChild(strip, "stripButtons"), "the wide form carries the control strip");
        verify(strip.height > 0);

        // Turned taller than wide, the route shows the swiping pager with the floating controls.
        page.height = 1000;
        tryVerify(() => findChild(route, "tallForm") !== null);
        tryCompare(findChild(route, "playablePages"), "currentIndex", 2);
    }

    function test_theWideLayoutsPagerMovesOnAChoiceButPagingNeverMovesTheWorkout() {
        const page = makePage(1280, 800);
        const pager = findChild(page, "exercisePlayerPageView");
        const pages = findChild(pager, "playablePages");
        tryCompare(pages, "count", 4);
        // The warm-up block is one page, before the three exercises.
        verify(findChild(pages, "SupersetExercisePlayerPage-Warm-up"));
        // The pane has the app bar without its menu button, and no thumbnail strip.
        const bar = findChild(pager, "workoutAppBar");
        verify(bar && bar.visible);
        verify(!findChild(bar, "menuButton").visible);
        compare(findChild(pager, "thumbnailStripSlot").height, 0);

        mouseClick(findChild(findChild(page, "overviewControls"), "play"));
        tryVerify(() => fixture.isPlaying);
        fixture.choose(3, 3);
        tryCompare(pages, "currentIndex", 3);
        compare(fixture.currentExercise, "Squat");

        pages.currentIndex = 0;
        wait(50);
        compare(fixture.currentExercise, "Squat");
    }

    // The wide layout's floating controls over the overview, in a short window: without shader effects (as
    // here) the card hides the rows beneath it, the part of the overview to blur follows the panel to where it
    // was laid out, and the list ends with room to scroll its last row and buttons out from under the panel.
    function test_theWideOverviewsControlsCoverTheListAndLetItsEndScrollClear() {
        // The list's room below its end grows with the window: a short window gives it the least.
        const window = testCase.Window.window;
        const windowHeight = window.height;
        window.height = 400;
        try {
            checkTheWideOverviewsControls(makePage(1280, 400));
        } finally {
            window.height = windowHeight;
        }
    }
    function checkTheWideOverviewsControls(page) {
        const controls = findChild(page, "overviewControls");
        tryVerify(() => controls.visible && controls.height > 0);
        compare(GraphicsInfo.api, GraphicsInfo.Software);
        verify(!findChild(controls, "panelBlur").visible);
        compare(findChild(controls, "panelCard").color.a, 1);

        const backdrop = findChild(controls, "panelBackdrop").sourceRect;
        const at = controls.mapToItem(controls.blurSource, 0, 0);
        fuzzyCompare(backdrop.x, at.x, 0.5);
        fuzzyCompare(backdrop.y, at.y, 0.5);
        compare(backdrop.width, controls.width);
        compare(backdrop.height, controls.height);

        const list = findChild(page, "overviewList");
        tryVerify(() => list.count > 0);
        list.positionViewAtEnd();
        waitForRendering(list);
        const panelTop = controls.mapToItem(list, 0, 0).y;
        const lastRow = findChild(list, "overviewRow_" + (list.count - 1));
        const discard = findChild(list, "stopAndDiscard");
        verify(lastRow.mapToItem(list, 0, lastRow.height).y <= panelTop, "the last row clears the panel");
        verify(discard.mapToItem(list, 0, discard.height).y <= panelTop, "the last button clears the panel");
    }

    // The panel's backdrop is drawn and blurred at half the panel's size: the blur has to reach as far across
    // the panel (20 pixels, deviation 10) as a blur at full size, or the frosted look changes with the size.
    function test_theFloatingPanelsBackdropIsBlurredAtHalfSizeAsFarAcross() {
        const controls = findChild(makePage(1280, 800), "overviewControls");
        tryVerify(() => controls.visible && controls.width > 0 && controls.height > 0);
        const backdrop = findChild(controls, "panelBackdrop");
        const blur = findChild(controls, "panelBackdropBlur");
        compare(blur.width, backdrop.textureSize.width);
        compare(blur.height, backdrop.textureSize.height);
        const across = controls.width / blur.width;
        const down = controls.height / blur.height;
        fuzzyCompare(across, 2, 0.05);
        fuzzyCompare(down, 2, 0.05);
        fuzzyCompare(blur.radius * across, 20, 0.5);
        fuzzyCompare(blur.deviation * across, 10, 0.25);
        verify(blur.samples >= 2 * blur.radius + 1, "every pixel the blur reaches is sampled");
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        const page = makePage(800, 1000);
        fixture.choose(2, 2);
        const routes = findChild(page, "pagerRoutes");
        tryCompare(routes, "depth", 1);
        tryCompare(findChild(routes.currentItem, "playablePages"), "currentIndex", 2);
        wait(400);
        grabImage(page).save(fixture.screenshotDir + "/workout-pager-route-800x1000.png");
    }
}
