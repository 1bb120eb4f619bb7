import QtQuick
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The workout settings page: it shows the stored preferences and a change reaches the settings at once;
// the settings button tells its owner when the page has been left.
TestCase {
    id: testCase
    name: "WorkoutSettingsPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: fixtureComponent; WorkoutSettingsFixture { } }
    Component { id: pageComponent; WorkoutSettingsPage { width: 1280; height: 800 } }
    Component { id: buttonComponent; WorkoutSettingsButton { } }

    function makePage() {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.page() });
        waitForRendering(page);
        return { fixture: fixture, page: page };
    }

    // Scrolls the settings until the item stands in the window, so that a click reaches it.
    function reveal(page, item) {
        const scroller = findChild(page, "workoutSettingsScroller");
        const top = item.mapToItem(scroller.contentItem, 0, 0).y;
        scroller.contentY = Math.max(0, Math.min(top - 100, scroller.contentHeight - scroller.height));
        waitForRendering(page);
    }

    function test_aSwitchShowsAndWritesItsPreference_data() {
        return [{ tag: "on by default", key: "SHOW_REP_INPUT", fresh: true },
                { tag: "off by default", key: "DATA_SAVE_MODE", fresh: false }];
    }
    function test_aSwitchShowsAndWritesItsPreference(data) {
        const made = makePage();
        const tile = findChild(made.page, "workoutSetting_" + data.key);
        verify(tile, data.key);
        const toggle = findChild(tile, "switchTileSwitch");
        reveal(made.page, tile);
        compare(toggle.checked, data.fresh);
        compare(made.fixture.stored(data.key), undefined);
        mouseClick(toggle);
        compare(made.fixture.stored(data.key), !data.fresh);
        compare(toggle.checked, !data.fresh);
    }

    function test_everySectionAndControlIsShown() {
        const made = makePage();
        compare(findChild(made.page, "workoutSettingsTitle").text, "Settings");
        const keys = ["COUNT_OUT_LOUD", "EXERCISE_STATE_AUDIO", "AUTO_ADVANCE_AFTER_REST", "AUTO_START_REST_TIMER",
                      "PLAY_GET_READY", "USE_EXERCISE_TIMINGS", "ENTER_PREVIOUS_REPS_AUTOMATICALLY",
                      "AUTOMATIC_REP_COUNTING", "SHOW_SHOW_PREV_SET", "SHOW_REP_INPUT", "SHOW_WEIGHT_INPUT",
                      "SHOW_RIR_INPUT", "SHOW_NEXT_EXERCISE_PREVIEW", "SHOW_PROGRESSION_RECOMMENDATION",
                      "AUTO_FILL_RECOMMENDATIONS", "SHOW_EXERCISE_THUMBNAILS", "SHOW_NOT_CURRENT_EXERCISE_DISCLAIMER",
                      "ALLOW_LANDSCAPE_PLAYER", "DATA_SAVE_MODE"];
        for (const key of keys)
            verify(findChild(made.page, "workoutSetting_" + key), key);
        compare(findChild(made.page, "volumeSlider").value, 1);
    }

    function test_theWeightUnitAndVolumeWriteThrough() {
        const made = makePage();
        const unit = findChild(made.page, "weightUnit");
        compare(unit.selectedIndex, 0);
        reveal(made.page, unit);
        mouseClick(findChild(unit, "segment1"));
        compare(made.fixture.stored("USE_LBS"), true);
        compare(unit.selectedIndex, 1);

        const slider = findChild(made.page, "volumeSlider");
        reveal(made.page, slider);
        mouseClick(slider, slider.leftPadding + 1, slider.height / 2);
        verify(made.fixture.stored("PLAYER_VOLUME") < 0.05, "volume " + made.fixture.stored("PLAYER_VOLUME"));
        compare(made.fixture.spokenVolume, made.fixture.stored("PLAYER_VOLUME"));

        mouseClick(findChild(made.page, "closeWorkoutSettings"));
        compare(made.fixture.closes, 1);
    }

    function test_theButtonTellsItsOwnerOnceTheSettingsAreLeft() {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const button = createTemporaryObject(buttonComponent, testCase, { model: fixture.button() });
        compare(button.text, "Player Settings");
        const closed = createTemporaryObject(signalSpyComponent, testCase, { target: button, signalName: "closed" });
        mouseClick(button);
        verify(fixture.settingsOpen());
        compare(closed.count, 0);
        fixture.leaveSettings();
        tryCompare(closed, "count", 1);
    }
    Component { id: signalSpyComponent; SignalSpy { } }
}
