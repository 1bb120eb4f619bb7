import QtQuick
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
    Component { id: pageComponent; ExerciseSetNotePage {} }

    function openPage(setChanges, options, w) {
        fixture.clear()
        var page = createTemporaryObject(pageComponent, testCase,
                                         { model: fixture.open(setChanges, options || {}), width: w || 1300, height: 800 })
        verify(page)
        return page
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
        compare(values, ["save_to_gallery", "delete_video", "attach_video"])
        verify(findChild(page, "setNoteMenuButton").visible)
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
}
