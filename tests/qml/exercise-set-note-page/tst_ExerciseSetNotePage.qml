import QtQuick
import QtQuick.Controls.Material
import QtTest
import Movara.Shared
import Movara.ExerciseSetNotePage
import Movara.Testing

TestCase {
    id: testCase
    name: "ExerciseSetNotePage"
    when: windowShown
    visible: true
    width: 1300
    height: 900

    SetNoteFixture { id: fixture }
    // The App's window takes the theme's look for its controls; so does the test's, for faithful screenshots.
    Binding { target: testCase.Window.window; property: "Material.theme"; value: Theme.dark ? Material.Dark : Material.Light }
    Binding { target: testCase.Window.window; property: "Material.foreground"; value: Theme.text }
    Component { id: pageComponent; ExerciseSetNotePage {} }

    function openPage(setChanges, options, w) {
        fixture.clear()
        var page = createTemporaryObject(pageComponent, testCase,
                                         { model: fixture.open(setChanges, options || {}), width: w || 1300, height: 800 })
        verify(page)
        return page
    }

    Component { id: bodyLoader; Loader { width: 700; height: 800 } }

    // The dialog stack makes the page as a peek's body: a loader hands it its view model as it is made.
    function test_aPageMadeAsADialogBodyWarnsOfNothing() {
        failOnWarning(/TypeError/)
        fixture.clear()
        const model = fixture.open({}, {})
        const loader = createTemporaryObject(bodyLoader, testCase)
        loader.setSource("qrc:/qt/qml/Movara/ExerciseSetNotePage/ExerciseSetNotePage.qml", { model: model })
        verify(loader.item)
        compare(loader.item.model, model)
        loader.width = 500
        tryCompare(model, "pageWidth", 500)
    }

    function test_formsOfThePage_data() {
        return [
            { tag: "athlete before submission", set: { isSubmitted: false }, options: {},
              note: true, pending: false, reply: false, title: "2. Set" },
            { tag: "athlete waiting", set: { isSubmitted: true }, options: {},
              note: false, pending: true, reply: false, title: "Squat Submission" },
            { tag: "coach reviewing", set: { isSubmitted: true }, options: { viewer: "coach" },
              note: false, pending: false, reply: true, title: "Squat Submission" },
            { tag: "coach's quick look", set: { isSubmitted: true }, options: { viewer: "coach", peek: true },
              note: false, pending: true, reply: false, title: "Squat Submission" }
        ]
    }
    function test_formsOfThePage(data) {
        var page = openPage(data.set, data.options)
        compare(findChild(page, "setNoteTitle").text, data.title)
        compare(findChild(page, "setNoteInput").visible, data.note)
        compare(findChild(page, "submissionPending").visible, data.pending)
        compare(findChild(page, "setNoteReplyForm").visible, data.reply)
        compare(findChild(page, "setNumber").text, "2")
        verify(!findChild(page, "setNoteReplyFooter").visible, "a wide page has no reply footer")
    }

    function test_aClosedReviewSaysSo() {
        var page = openPage({ isSubmitted: true, submissionClosed: true }, {})
        verify(findChild(page, "submissionClosed").visible)
        compare(findChild(page, "closedText").text, "submission completed")
        verify(!findChild(page, "coachFeedbackCard").visible)
    }

    function test_theAthleteReadsTheCoachsAnswer() {
        var page = openPage({ isSubmitted: true, submissionClosed: true, answerMessageId: "r1" }, { answer: "Keep your chest up" })
        tryVerify(function() { return findChild(page, "coachFeedbackCard").visible })
        compare(findChild(page, "coachFeedbackText").text, "Keep your chest up")
        verify(findChild(page, "closedText").text.startsWith("submission completed on "))
    }

    // The review's thread: beside the set on a wide page, as its card under the header on a narrow one, and in
    // neither on a quick look.
    function test_theConversationOfTheReview_data() {
        return [
            { tag: "wide", width: 1300, options: { answer: "Keep your chest up" }, column: true, preview: false },
            { tag: "narrow", width: 900, options: { answer: "Keep your chest up" }, column: false, preview: true },
            { tag: "quick look", width: 1300, options: { answer: "Keep your chest up", peek: true }, column: false, preview: false },
            { tag: "without thread", width: 1300, options: {}, column: false, preview: false }
        ]
    }
    function test_theConversationOfTheReview(data) {
        var page = openPage({ isSubmitted: true, submissionClosed: true, answerMessageId: "r1" }, data.options, data.width)
        compare(findChild(page, "setNoteChatColumn").visible, data.column)
        compare(findChild(page, "setNoteThreadPreview").visible, data.preview)
        if (data.column)
            tryVerify(function() { return findChild(findChild(page, "setNoteChatColumn"), "mainChatThreadPage") !== null },
                      2000, "the conversation in the column")
        if (data.preview)
            verify(findChild(findChild(page, "setNoteThreadPreview"), "messageThreadPreview") !== null)
    }

    function test_aSetWithoutVideoSaysSoAndOffersToAttachOne_data() {
        return [
            { tag: "open", set: { isSubmitted: false }, options: {}, noVideo: true, attach: true },
            { tag: "submitted", set: { isSubmitted: true }, options: {}, noVideo: true, attach: false },
            { tag: "recorded", set: { isSubmitted: false }, options: { recording: 64 }, noVideo: false, attach: false }
        ]
    }
    function test_aSetWithoutVideoSaysSoAndOffersToAttachOne(data) {
        var page = openPage(data.set, data.options)
        compare(findChild(page, "setNoVideo").visible, data.noVideo)
        compare(findChild(page, "attachVideoButton").visible, data.attach)
        if (data.noVideo)
            verify(findChild(page, "setNoVideo").children.length > 0)
    }

    function test_aSetThatIsNotFoundShowsOnlyThat() {
        var page = openPage({}, { missing: true })
        tryVerify(function() { return findChild(page, "setNoteNotFound").visible })
        compare(findChild(page, "setNoteNotFound").text, "Exercise set not found")
        verify(!findChild(page, "setNoteContent").visible)
    }

    function test_theNoteGoesIntoTheSet() {
        var page = openPage({ isSubmitted: false, note: "old" }, {})
        var field = findChild(findChild(page, "setNoteField"), "textField")
        compare(field.text, "old")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_N)
        compare(page.model.noteText, "n")
    }

    function test_theMenuButtonShowsWhenTheModelOffersEntries() {
        var page = openPage({ isSubmitted: false, attachment: { id: "a1", fileType: "video", fileUrl: "https://cdn/v.mp4" } }, {})
        var values = page.model.menuEntries.map(function(e) { return e.value })
        compare(values, ["trim_video", "save_to_gallery", "delete_video", "attach_video"])
        verify(findChild(page, "setNoteMenuButton").visible)
    }

    function test_trimVideoCutsTheRecordingIntoAShorterTrimmedFile() {
        var page = openPage({ isSubmitted: false }, { recording: 4096 })
        tryVerify(function() { return page.model.videoIsFile && page.model.videoLocation.endsWith("/recordings/set.mp4") })
        mouseClick(findChild(page, "setNoteMenuButton"))
        var menu = findChild(page, "setNoteMenu")
        tryCompare(menu, "opened", true)
        var entry = menu.itemAt(0)
        compare(entry.objectName, "menu_trim_video")
        compare(entry.contentItem.children[1].text, "Trim Video")
        mouseClick(entry)
        compare(fixture.done, ["trim 4096"])
        tryVerify(function() { return page.model.videoLocation.indexOf("/set-recordings/trimmed_") >= 0 })
        verify(page.model.videoLocation.endsWith(".mp4"))
        compare(fixture.fileSize(page.model.videoLocation), 2048)
    }

    function test_editVideoIsTheCoachsAndWaitsForTheVideo_data() {
        return [
            { tag: "coach", options: { viewer: "coach" }, shown: true },
            { tag: "coach's quick look", options: { viewer: "coach", peek: true }, shown: false },
            { tag: "athlete", options: {}, shown: false }
        ]
    }
    function test_editVideoIsTheCoachsAndWaitsForTheVideo(data) {
        var page = openPage(videoSet, data.options)
        var button = findChild(page, "editVideoButton")
        verify(button)
        compare(button.visible, data.shown)
        // The address cannot be played here: the button stays off until a player has the video.
        verify(!button.enabled)
    }

    function test_narrowScreenWithVideoHasTheCloseButton() {
        var page = openPage({ isSubmitted: false, attachment: { id: "a1", fileType: "video", fileUrl: "https://cdn/v.mp4" } }, {}, 800)
        page.model.screenWidth = 800
        verify(!findChild(page, "setNoteAppBar").visible)
        var close = findChild(page, "closeSubmissionButton")
        verify(close.visible)
        mouseClick(close)
        compare(fixture.done, ["close"])
    }

    readonly property var videoSet: ({ isSubmitted: true, attachment: { id: "a1", fileType: "video", fileUrl: "https://cdn/v.mp4" } })
    readonly property var reviewAnswer: ({ summary: "Depth is good, knees cave in.",
                                          mistakes: [{ id: "ai-1", title: "Knees in", solution: "Push the knees out" }],
                                          annotatedSnapshotUrls: [] })

    function test_theCoachRunsTheAiReviewAndTheReplyAndSelectionTakeIt() {
        var page = openPage(videoSet, { viewer: "coach", aiAnswer: reviewAnswer,
                                        presetMistakes: [{ id: "p1", title: "Knees in" }, { id: "p2", title: "Heels up" }] })
        var card = findChild(page, "aiVideoReviewCard")
        verify(card.visible)
        compare(findChild(card, "aiCardSubtitle").text, "Let AI write a review and select applicable mistakes")
        compare(findChild(card, "aiCardTrailing").text, "Run")
        mouseClick(findChild(card, "aiCardTapArea"))
        compare(fixture.done, ["call reviewVideoExercise"])
        tryCompare(page.model.form, "text", "Depth is good, knees cave in.")
        var cards = findChild(page, "mistakeCards")
        compare(cards.count, 2)
        verify(findChild(cards.itemAt(0), "mistakeCheck").checked, "the preset's mistake of the AI's title is selected")
        verify(!findChild(cards.itemAt(1), "mistakeCheck").checked)
        mouseClick(findChild(cards.itemAt(1), "mistakeCheck"))
        compare(page.model.state.isLoadingMistakes, false)
        verify(findChild(findChild(page, "mistakeCards").itemAt(1), "mistakeCheck").checked)
    }

    function test_withoutAnEndpointTheCardSaysSoAndThePoseCardGivesItsReason() {
        var page = openPage(videoSet, { viewer: "coach" })
        var card = findChild(page, "aiVideoReviewCard")
        mouseClick(findChild(card, "aiCardTapArea"))
        tryCompare(findChild(card, "aiCardSubtitle"), "text", "AI video review is not set up on this machine.")
        compare(page.model.ai.aiCardSubtitleIsError, true)
        compare(page.model.form.text, "", "no scripted answer reaches the reply")
        verify(!findChild(page, "analysisResult").visible)
    }

    function test_theMistakesViewShowsWhatTheLibraryHas_data() {
        return [
            { tag: "no preset", options: {}, set: {}, message: "Exercise not found in Library", cards: 0, empty: false },
            { tag: "an empty preset", options: { presetMistakes: [] }, set: {}, message: "", cards: 0, empty: true },
            { tag: "closed, none selected", options: { presetMistakes: [{ id: "p1", title: "Knees in" }] },
              set: { submissionClosed: true }, message: "No mistakes were identified for this submission.", cards: 0, empty: false },
            { tag: "closed with a selection", options: { presetMistakes: [{ id: "p1", title: "Knees in" }, { id: "p2", title: "Heels" }] },
              set: { submissionClosed: true, classifiedMistakes: [{ id: "x", title: "Heels" }] }, message: "", cards: 2, empty: false }
        ]
    }
    function test_theMistakesViewShowsWhatTheLibraryHas(data) {
        var set = Object.assign({}, videoSet, data.set)
        var page = openPage(set, Object.assign({ viewer: "coach" }, data.options))
        var view = findChild(page, "mistakesReview")
        if (data.message !== "")
            compare(page.model.mistakes.message, data.message)
        compare(findChild(view, "mistakeCards").count, data.cards)
        compare(findChild(view, "mistakesEmpty").visible, data.empty)
        compare(findChild(view, "addMistake").visible, data.cards > 0 && !data.set.submissionClosed)
    }

    function test_aNarrowPageOpensTheSelectionFromItsTile() {
        var page = openPage(Object.assign({}, videoSet, { classifiedMistakes: [{ id: "p2", title: "Heels up" }] }),
                            { viewer: "coach", presetMistakes: [{ id: "p1", title: "Knees in" }, { id: "p2", title: "Heels up" }] }, 800)
        var tile = findChild(page, "mistakesPreviewTile")
        verify(tile && tile.visible)
        // The page is laid out wide until its width reaches the model: the inline selection made meanwhile goes.
        tryVerify(() => !findChild(page, "mistakeCards"), 2000, "the cards are in the dialog only")
        var footer = findChild(page, "setNoteReplyFooter")
        var form = findChild(page, "setNoteReplyForm")
        compare(form.parent, footer, "the reply stays in view below the content")
        verify(footer.visible && footer.height > 0 && footer.height <= page.Window.window.height * 0.4)
        tryCompare(findChild(page, "mistakesPreviewLine"), "text", "1 mistake selected")
        // Under the app bar the tile ends beneath the reply footer: scrolled to, as a user does.
        var content = findChild(page, "setNoteContent")
        content.contentY = Math.max(0, content.contentHeight - content.height)
        waitForRendering(page)
        mouseClick(tile)
        var dialog = findChild(page, "mistakesDialog")
        tryCompare(dialog, "opened", true)
        var cards = findChild(dialog.contentItem, "mistakeCards")
        verify(cards)
        tryCompare(cards, "count", 2)
        mouseClick(findChild(cards.itemAt(0), "mistakeCheck"))
        tryCompare(findChild(page, "mistakesPreviewLine"), "text", "2 mistakes selected")
        mouseClick(findChild(dialog.contentItem, "mistakesDialogClose"))
        tryCompare(dialog, "opened", false)
    }

    function test_snapshotTilesAreLabelledAndTheCoachRemovesThem() {
        var set = Object.assign({}, videoSet, { poseEstimation: { repCount: 8, snapshots: [
            { repNumber: 3, position: "top", angle: 87.6, storagePath: "gs://b/3top.jpg", rawStoragePath: "gs://b/3top-raw.jpg" },
            { repNumber: 3, position: "bottom", storagePath: "gs://b/3bottom.jpg" },
            { position: "manual" } ] } })
        var page = openPage(set, { viewer: "coach" })
        var strip = findChild(page, "snapshotStrip")
        tryCompare(strip, "count", 3)
        compare(findChild(page, "snapshotHeaderDetail").text, "8 reps detected")
        var first = strip.itemAtIndex(0)
        compare(findChild(first, "snapshotRep").text, "Rep 3 ↑")
        compare(findChild(first, "snapshotAngle").text, "88°")
        compare(page.model.snapshots.tiles[1].label, "Rep 3 ↓")
        verify(!page.model.snapshots.tiles[2].showsLabel, "a manual frame has no label bar")
        verify(findChild(page, "overlayToggle").visible)
        page.model.snapshots.toggleSelect("gs://b/3top.jpg")
        compare(findChild(page, "snapshotHeaderTitle").text, "1 selected")
        page.model.snapshots.remove(0)
        tryCompare(strip, "count", 2)
        compare(findChild(page, "snapshotHeaderTitle").text, "Pose Analysis", "the removed snapshot left the selection")
    }

    function test_screenshots_data() {
        return [{ tag: "800", width: 800 }, { tag: "1280", width: 1280 }]
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        var set = Object.assign({}, videoSet, { poseEstimation: { repCount: 5, snapshots: [
            { repNumber: 3, position: "top", angle: 87.6, storagePath: "gs://b/3top.jpg", rawStoragePath: "gs://b/r.jpg" },
            { repNumber: 3, position: "bottom", angle: 164.2, storagePath: "gs://b/3bottom.jpg" }] } })
        var page = openPage(set, { viewer: "coach", aiAnswer: reviewAnswer,
                                   task: { status: "success", result: reviewAnswer.summary, mistakes: reviewAnswer.mistakes },
                                   presetMistakes: [{ id: "p1", title: "Knees in", description: "Knees move inwards.", solution: "Push the knees out" },
                                                    { id: "p2", title: "Heels up" }] }, data.width)
        // The window as wide as the page, so that the sheet stands where it would in the App.
        var window = page.Window.window
        var windowWidth = window.width
        window.width = data.width
        page.height = window.height
        page.model.screenWidth = data.width
        tryCompare(page.model.form, "text", "Depth is good, knees cave in.")
        compare(findChild(findChild(page, "aiVideoReviewCard"), "aiCardTrailing").text, "View")
        var content = findChild(page, "setNoteContent")
        wait(200)
        grabImage(page).save(fixture.screenshotDir + "/coach-review-column-top-" + data.tag + ".png")
        content.contentY = Math.max(0, content.contentHeight - content.height)
        wait(200)
        grabImage(page).save(fixture.screenshotDir + "/coach-review-column-" + data.tag + ".png")
        page.model.ai.tapAiCard()
        compare(page.model.ai.resultsSheetOpen, true)
        wait(400)
        grabImage(window.contentItem).save(fixture.screenshotDir + "/results-sheet-" + data.tag + ".png")
        page.model.ai.closeResultsSheet()
        window.width = windowWidth
    }

    // The forms the athlete and the coach meet, each at a phone's and a desktop's width.
    function test_screenshotsOfEachForm_data() {
        var forms = [
            { tag: "athlete-before-submission", set: { isSubmitted: false, note: "Felt heavy on the last rep",
                                                       attachment: videoSet.attachment }, options: {},
              shown: "setNoteInput" },
            { tag: "coach-submitted", set: videoSet, options: { viewer: "coach" }, shown: "setNoteReplyForm" },
            { tag: "closed-with-feedback", set: { isSubmitted: true, submissionClosed: true, answerMessageId: "r1",
                                                  note: "Felt heavy on the last rep" },
              options: { answer: "Keep your chest up and push the knees out." }, shown: "coachFeedbackCard" },
            { tag: "not-found", set: {}, options: { missing: true }, shown: "setNoteNotFound" }
        ]
        var rows = []
        for (var i = 0; i < forms.length; ++i) {
            for (var w of [800, 1280])
                rows.push(Object.assign({}, forms[i], { tag: forms[i].tag + "-" + w, width: w }))
        }
        return rows
    }
    function test_screenshotsOfEachForm(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        var page = openPage(data.set, data.options, data.width)
        page.model.screenWidth = data.width
        tryVerify(function() { var item = findChild(page, data.shown); return item && item.visible }, 5000, data.shown)
        wait(300)
        grabImage(page).save(fixture.screenshotDir + "/set-note-" + data.tag + ".png")
    }
}
