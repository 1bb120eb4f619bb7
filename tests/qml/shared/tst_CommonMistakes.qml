import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "CommonMistakes"
    when: windowShown
    visible: true
    width: 480
    height: 640

    Component { id: fixtureComponent; FormCuesFixture {} }
    Component { id: listComponent; CommonMistakesList { width: 400 } }
    Component { id: buttonComponent; FormCuesPlayButton {} }

    readonly property var threeMistakes: [
        { id: "a", title: "Flared elbows", description: "Elbows point out", solution: "Tuck them",
          audio: "https://cdn.example/a.mp3" },
        { id: "b", title: "Sagging hips", description: "" },
        { id: "c" }
    ]

    function body(list, index) {
        return findChild(findChild(list, "commonMistakeCard_" + index), "commonMistakeBody");
    }
    function header(list, index) {
        return findChild(findChild(list, "commonMistakeCard_" + index), "commonMistakeHeader");
    }
    function icon(button) {
        return findChild(button, "formCuesPlayIcon").text;
    }

    function test_oneCardOpenAtATime() {
        createTemporaryObject(fixtureComponent, testCase);
        const list = createTemporaryObject(listComponent, testCase, { mistakes: testCase.threeMistakes, showBorder: true });
        waitForRendering(list);
        compare(body(list, 0).active, false);
        mouseClick(header(list, 1), 40, 10);
        tryCompare(body(list, 1), "active", true);
        mouseClick(header(list, 0), 40, 10);
        tryCompare(body(list, 0), "active", true);
        compare(body(list, 1).active, false);
        // Tapping the open card leaves all closed.
        mouseClick(header(list, 0), 40, 10);
        tryCompare(body(list, 0), "active", false);
        compare(body(list, 2).active, false);
    }

    function test_cardShowsOnlyWhatTheMistakeHas() {
        createTemporaryObject(fixtureComponent, testCase);
        const list = createTemporaryObject(listComponent, testCase, { mistakes: testCase.threeMistakes });
        const untitled = findChild(list, "commonMistakeCard_2");
        compare(findChild(untitled, "commonMistakeTitle").text, "Unknown Mistake");
        compare(findChild(untitled, "formCuesPlayButton").visible, false);
        compare(findChild(findChild(list, "commonMistakeCard_0"), "formCuesPlayButton").visible, true);
        mouseClick(header(list, 1), 40, 10);
        tryCompare(body(list, 1), "active", true);
        compare(findChild(body(list, 1).item, "commonMistakeProblem").visible, false);
    }

    function test_emptyListShowsNothing() {
        const list = createTemporaryObject(listComponent, testCase, { mistakes: [], showBorder: true });
        compare(list.visible, false);
        compare(list.implicitHeight, 0);
    }

    function test_buttonsFollowTheOneStream() {
        const audio = createTemporaryObject(fixtureComponent, testCase);
        const first = createTemporaryObject(buttonComponent, testCase, { url: "https://cdn.example/a.mp3" });
        const twin = createTemporaryObject(buttonComponent, testCase, { url: "https://cdn.example/a.mp3", x: 60 });
        const other = createTemporaryObject(buttonComponent, testCase, { url: "https://cdn.example/b.mp3", x: 120 });
        compare(icon(first), "volume_up");
        mouseClick(first);
        compare(icon(first), "volume_off");
        compare(icon(twin), "volume_off");
        compare(icon(other), "volume_up");
        mouseClick(other);
        compare(icon(first), "volume_up");
        compare(icon(other), "volume_off");
        // The muted speaker stops the file.
        mouseClick(other);
        compare(icon(other), "volume_up");
        compare(audio.done, ["play https://cdn.example/a.mp3", "play https://cdn.example/b.mp3", "stop"]);
    }

    function test_iconReturnsWhenPlaybackEnds() {
        const audio = createTemporaryObject(fixtureComponent, testCase);
        const button = createTemporaryObject(buttonComponent, testCase, { url: "https://cdn.example/a.mp3" });
        mouseClick(button);
        compare(icon(button), "volume_off");
        audio.finish();
        compare(icon(button), "volume_up");
    }

    function test_closingThePageLeavesTheFilePlaying() {
        const audio = createTemporaryObject(fixtureComponent, testCase);
        const button = buttonComponent.createObject(testCase, { url: "https://cdn.example/a.mp3" });
        mouseClick(button);
        button.destroy();
        wait(0);
        compare(audio.done, ["play https://cdn.example/a.mp3"]);
        // A button shown while the file plays starts muted.
        const later = createTemporaryObject(buttonComponent, testCase, { url: "https://cdn.example/a.mp3" });
        compare(icon(later), "volume_off");
    }
}
