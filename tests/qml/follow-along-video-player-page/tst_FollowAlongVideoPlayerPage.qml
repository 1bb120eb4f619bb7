import QtQuick
import QtTest
import Movara.Testing
import Movara.FollowAlongVideoPlayerPage

// The player over a real 20-second clip: it plays, the chapters panel seeks, Back leaves the workout
// running and a reopened page continues from the saved second.
TestCase {
    id: testCase
    name: "FollowAlongVideoPlayerPage"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    FollowAlongPlayerFixture { id: fixture }

    Component {
        id: pageComponent
        FollowAlongVideoPlayerPage { width: 1280; height: 720 }
    }

    function openPlayer(address, size) {
        const model = address === undefined ? fixture.openPage() : fixture.openPageAt(address)
        const properties = { model: model }
        if (size) {
            properties.width = size.width
            properties.height = size.height
        }
        const page = createTemporaryObject(pageComponent, testCase, properties)
        verify(page)
        return { page: page, model: model }
    }

    // The route's closing: the view goes first, then its model.
    function closePlayer(opened) {
        opened.page.destroy()
        wait(10)
        fixture.closePage(opened.model)
    }

    // The item once its positioners, the ones it stands in and the ones it holds, have placed it.
    function laidOut(item) {
        const around = Array.from(item.children)
        for (let at = item; at; at = at.parent)
            around.push(at)
        for (const each of around)
            if (isPolishScheduled(each))
                verify(waitForItemPolished(each))
        return item
    }

    function shoot(page, name) {
        if (fixture.screenshotDir.length > 0) {
            const image = grabImage(page)
            image.save(fixture.screenshotDir + "/" + name + ".png")
        }
    }

    function test_playsSeeksByChapterAndContinuesAfterBack() {
        verify(fixture.hasClip, "ffmpeg made the clip")
        const opened = openPlayer("http://127.0.0.1:8123/stream/1001/ride/play_720p.mp4")
        tryCompare(opened.model, "initialized", true, 15000)
        tryCompare(opened.model, "playing", true, 5000)
        // The tests render in software, where a VideoOutput stays empty: the clip's frames show all the same.
        tryVerify(() => findChild(opened.page, "softwareVideoOutput").showsFrame, 5000, "the clip's frames show")
        // Stored muted, the video starts muted.
        compare(opened.model.audioIcon, "volume_off")
        tryVerify(() => opened.model.countdownVisible, 5000)
        verify(findChild(opened.page, "countdownCard").visible)
        compare(findChild(opened.page, "activeChapterName").text, "Spin up")
        shoot(opened.page, "follow-along-playing-1280")

        // The chip takes its width from the chapter's name and its place from the column above the progress
        // bar, both laid out at the next polish: clicked before that, the click lands beside it.
        mouseClick(laidOut(findChild(opened.page, "chaptersChip")))
        const panel = findChild(opened.page, "chaptersPanel")
        tryCompare(panel, "opened", true, 3000)
        shoot(opened.page, "follow-along-chapters-1280")
        mouseClick(findChild(panel.contentItem, "chapterRow1"))
        tryCompare(panel, "opened", false, 3000)
        tryVerify(() => opened.model.positionSeconds >= 10, 5000)
        tryCompare(findChild(opened.page, "activeChapterName"), "text", "Hold a steady cadence", 5000)
        verify(!findChild(opened.page, "countdownCard").visible || opened.model.positionSeconds < 15)

        tryCompare(panel, "visible", false, 3000)
        // Hidden while it plays, the controls come back under a moving mouse, which then reaches them: pause
        // pauses.
        tryCompare(opened.model, "controlsVisible", false, 5000)
        const overlay = findChild(opened.page, "controlsOverlay")
        mouseMove(opened.page, 200, 200)
        mouseMove(opened.page, 640, 360)
        tryCompare(overlay, "opacity", 1, 3000)
        mouseClick(findChild(opened.page, "playPause"))
        tryCompare(opened.model, "playing", false, 3000)
        verify(opened.model.controlsVisible, "paused, the controls stay")
        mouseClick(findChild(opened.page, "playPause"))
        tryCompare(opened.model, "playing", true, 3000)
        opened.model.showControls()
        tryCompare(findChild(opened.page, "controlsOverlay"), "opacity", 1, 3000)
        mouseClick(findChild(opened.page, "backPill"))
        compare(fixture.pops, 1)
        const savesBefore = fixture.saves
        const left = opened.model.positionSeconds
        closePlayer(opened)
        verify(fixture.saves > savesBefore, "leaving saves the workout")
        verify(fixture.storedSecond >= left)

        const reopened = openPlayer()
        tryCompare(reopened.model, "initialized", true, 15000)
        tryVerify(() => reopened.model.positionSeconds >= 10, 5000)
        // Sought to the saved second before it first played, the video plays on from there.
        tryCompare(reopened.model, "playing", true, 5000)
        const resumedAt = reopened.model.positionSeconds
        tryVerify(() => reopened.model.positionSeconds >= resumedAt + 2, 8000, "the resumed video stands still")
        closePlayer(reopened)
    }

    function test_loadingAndFailedFaces_data() {
        return [
            { tag: "wide", size: { width: 1280, height: 720 } },
            { tag: "narrow", size: { width: 420, height: 900 } },
        ]
    }

    function test_loadingAndFailedFaces(data) {
        // Without an address the loading indicator stays; the top pills still work.
        const loading = openPlayer("", data.size)
        verify(loading.model.loading)
        verify(findChild(loading.page, "loadingIndicator").visible)
        verify(!findChild(loading.page, "centerControls").visible)
        verify(findChild(loading.page, "chaptersChip").visible)
        shoot(loading.page, "follow-along-loading-" + data.tag)
        closePlayer(loading)

        const failed = openPlayer("ftp://example.com/ride.mp4", data.size)
        compare(failed.model.loadFailed, true)
        verify(findChild(failed.page, "loadFailed").visible)
        verify(!findChild(failed.page, "loadingIndicator").visible)
        verify(findChild(failed.page, "donePill").visible)
        shoot(failed.page, "follow-along-failed-" + data.tag)
        closePlayer(failed)
    }

    function test_withoutAWorkoutItSaysSoAndLeadsBack() {
        const model = fixture.openPageWithoutWorkout()
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        verify(page)
        const note = findChild(page, "noPlayer")
        verify(note.visible)
        // Written on the page's black, the note must stand out from it.
        verify(note.color.r + note.color.g + note.color.b > 1.5, "the note reads on the black page")
        const pops = fixture.pops
        mouseClick(findChild(page, "noPlayerBack"))
        compare(fixture.pops, pops + 1, "the page has a way out")
        page.destroy()
        wait(10)
        fixture.closePage(model)
    }
}
