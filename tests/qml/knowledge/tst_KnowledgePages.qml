import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Knowledge
import Movara.Testing

TestCase {
    id: testCase
    name: "KnowledgePages"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    AssistantFixture { id: shots }

    Component {
        id: galleryComponent
        KnowledgeGalleryState {}
    }
    Component {
        id: holderComponent
        // The App's page background, so that the pictures show the texts as a user sees them.
        Rectangle { color: Theme.background00 }
    }
    Component {
        id: listComponent
        CoachingLecturesListLazyPage { anchors.fill: parent }
    }
    Component {
        id: knowledgeComponent
        CoachingKnowledgeListPage { anchors.fill: parent }
    }
    Component {
        id: lectureComponent
        LecturePage { anchors.fill: parent }
    }
    Component {
        id: editComponent
        EditLecturePage {}
    }
    Component {
        id: courseEditorComponent
        EditCoursePage { anchors.fill: parent }
    }
    Component {
        id: closedSpy
        SignalSpy { signalName: "closed" }
    }
    Component {
        id: bulkComponent
        BulkLectureAiCreationPage { anchors.fill: parent }
    }

    Component {
        id: athleteListComponent
        LectureListPage { anchors.fill: parent }
    }
    Component {
        id: groupComponent
        Rectangle {
            id: groupHolder
            required property LecturesGroupViewModel groupModel
            color: Theme.background00
            LecturesGroup { width: parent.width; model: groupHolder.groupModel }
        }
    }
    Component {
        id: pickerComponent
        CoachingLecturesListPage { anchors.fill: parent }
    }

    function shoot(item, file) {
        if (shots.screenshotDir.length > 0)
            grabImage(item).save(shots.screenshotDir + "/" + file)
    }

    function test_theLectureTableShowsItsRowsAndTheNewLectureButton_data() {
        return [{ tag: "560", width: 560 }, { tag: "1280", width: 1280 }]
    }
    function test_theLectureTableShowsItsRowsAndTheNewLectureButton(data) {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: data.width, height: 800 })
        const page = createTemporaryObject(listComponent, holder, { model: gallery.listPage })
        gallery.listPage.list.reload()
        tryVerify(() => !gallery.listPage.list.isLoading)
        verify(findChild(page, "newLectureButton"))
        verify(!findChild(page, "lecturesAiOff").visible, "a configured model leaves the bulk creation on")
        // The first lecture's poster is served by nobody: once it has failed, the play icon stands there.
        let poster = null
        tryVerify(() => (poster = findChild(page, "rowLeadingFramedPicture")) !== null)
        tryVerify(() => poster.status === Image.Error, 5000, "the poster cannot load")
        verify(!poster.visible)
        const fallback = findChild(page, "rowLeadingFallbackIcon")
        verify(fallback.visible)
        compare(fallback.text, "play_circle_outline")
        wait(50)
        shoot(holder, "knowledge-list-" + data.tag + ".png")
    }

    function clickTab(page, text) {
        const tabs = findChild(page, "knowledgeTabBar")
        const tab = tabs.placedTabs.find(placed => placed.text === text)
        verify(tab, "a tab reads " + text)
        mouseClick(tabs, tab.box.x + tab.box.width / 2, tab.box.height / 2)
    }

    // The page opens on the lecture table under the title bar; the courses are made when their tab is first
    // chosen, and each tab shows its own page alone, filling the room under the bar.
    function test_theKnowledgeTabsShowOnePageAtATime() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: 1280, height: 800 })
        const page = createTemporaryObject(knowledgeComponent, holder, { model: gallery.listPage, courses: gallery.coursesPage })
        const lectures = findChild(page, "coachingLecturesListLazyPage")
        const pages = findChild(page, "knowledgePages")
        waitForRendering(page)
        verify(lectures.visible)
        compare(findChild(page, "coachingCoursesListPage"), null, "no courses until their tab is chosen")
        const bar = findChild(page, "coachingNavigationAppBar")
        compare(pages.y, bar.height)
        compare(lectures.width, page.width)
        compare(lectures.height, page.height - bar.height)
        clickTab(page, gallery.listPage.texts.coursesTab)
        let courses = null
        tryVerify(() => (courses = findChild(page, "coachingCoursesListPage")) !== null)
        verify(courses.visible)
        verify(!lectures.visible)
        compare(courses.width, page.width)
        compare(courses.height, page.height - bar.height)
        clickTab(page, gallery.listPage.texts.lecturesTab)
        verify(lectures.visible)
        verify(!courses.visible)
        compare(findChild(page, "coachingCoursesListPage"), courses, "the courses are kept")
    }

    function test_theCoursesTabListsOpensTheEditorAndDeletes_data() {
        return [{ tag: "560", width: 560 }, { tag: "1280", width: 1280 }]
    }
    function test_theCoursesTabListsOpensTheEditorAndDeletes(data) {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: data.width, height: 800 })
        const page = createTemporaryObject(knowledgeComponent, holder, { model: gallery.listPage, courses: gallery.coursesPage })
        clickTab(page, gallery.listPage.texts.coursesTab)
        let courses = null
        tryVerify(() => (courses = findChild(page, "coachingCoursesListPage")) !== null)
        const list = findChild(courses, "coursesList")
        tryCompare(list, "count", 2)
        verify(!findChild(courses, "coursesEmpty").visible)
        waitForRendering(courses)
        shoot(holder, "courses-list-" + data.tag + ".png")

        mouseClick(findChild(courses, "newCourseButton"))
        tryCompare(gallery, "openedCourseEditors", 1)
        const rows = findChildren(list, "courseRow")
        compare(rows.length, 2)
        compare(findChild(rows[0], "courseCounts").text, "3 lectures · 1 client assigned")
        mouseClick(findChild(rows[1], "editCourse"))
        tryCompare(gallery, "openedCourseEditors", 2)
        // Delete asks first (the gallery confirms at once) and the course goes.
        mouseClick(findChild(rows[0], "deleteCourse"))
        tryCompare(list, "count", 1)
    }

    function test_theCourseEditorChoosesOrdersAndSaves_data() {
        return [{ tag: "560", width: 560 }, { tag: "1280", width: 1280 }]
    }
    function test_theCourseEditorChoosesOrdersAndSaves(data) {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: data.width, height: 800 })
        const editor = createTemporaryObject(courseEditorComponent, holder, { model: gallery.courseEditor })
        const closed = createTemporaryObject(closedSpy, testCase, { target: gallery.courseEditor })
        tryCompare(gallery.courseEditor, "lecturesLoading", false)
        waitForRendering(editor)
        compare(findChild(editor, "courseTitleField").text, "Move well")
        // What the field's edit hands on reaches the editor.
        const title = findChild(editor, "courseTitleField")
        title.text = "Move better"
        title.textEdited()
        compare(gallery.courseEditor.title, "Move better")
        let rows = findChildren(editor, "chosenLecture")
        compare(rows.length, 3)
        compare(findChild(rows[0], "chosenLectureTitle").text, "Mobility for desk workers")
        verify(!findChild(rows[0], "chosenLectureUp").enabled)
        mouseClick(findChild(rows[0], "chosenLectureDown"))
        tryCompare(findChild(findChildren(editor, "chosenLecture")[0], "chosenLectureTitle"), "text", "Hip hinge basics")
        // Each choice rebuilds the rows: each click finds its row anew, once laid out.
        waitForRendering(editor)
        const choice = findChildren(editor, "lectureChoice").find(row => row.text === "Breathing under load")
        verify(choice && !choice.checked)
        mouseClick(choice)
        tryCompare(findChild(editor, "courseLectureCount"), "text", "4 lectures")
        waitForRendering(editor)
        shoot(holder, "course-editor-" + data.tag + ".png")
        mouseClick(findChild(editor, "editCourseSave"))
        tryCompare(closed, "count", 1)
    }

    function test_aClientOpensACourseToItsLecturesInOrder() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: 560, height: 900 })
        const page = createTemporaryObject(athleteListComponent, holder,
                                           { model: gallery.athleteList, courses: gallery.assignedCourses })
        let section = null
        tryVerify(() => (section = findChild(page, "assignedCourses")) !== null && section.visible)
        const cards = findChildren(section, "assignedCourse")
        compare(cards.length, 2)
        compare(findChild(cards[0], "assignedCourseTitle").text, "Move well")
        mouseClick(cards[0])
        let lectures = []
        tryVerify(() => (lectures = findChildren(section, "courseLecture")).length === 3)
        compare(lectures[0].text, "1. Mobility for desk workers")
        compare(lectures[1].text, "2. Hip hinge basics")
        waitForRendering(page)
        shoot(holder, "client-course-560.png")
        mouseClick(lectures[1])
        compare(gallery.opened, ["gallery-1"])
    }

    // The courses arrive and open above the lectures after the list is laid out; the list left at its top stays
    // there, the courses' heading in view.
    function test_aListAtItsTopKeepsTheOpeningCoursesInView() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: 560, height: 900 })
        const page = createTemporaryObject(athleteListComponent, holder,
                                           { model: gallery.athleteList, courses: gallery.assignedCourses })
        const list = findChild(page, "lectureList")
        wait(300)
        gallery.assignedCourses.toggleCourse(0)
        tryVerify(() => findChildren(page, "courseLecture").length === 3)
        wait(100)
        verify(list.atYBeginning, "the list shows its top")
        verify(findChildren(page, "assignedCourseTitle")[0].mapToItem(list, 0, 0).y >= 0)
    }

    function test_theReaderShowsTheOverviewAndTheSectionCards() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(lectureComponent, testCase, { model: gallery.lecturePage })
        compare(findChild(page, "lectureTitle").text, "Hip hinge basics")
        tryVerify(() => findChild(page, "lectureOverview") !== null)
        verify(findChild(page, "overviewEntry2"))
        verify(findChild(page, "sectionLink0"), "the reader offers links")
        verify(!findChild(page, "lectureSkeleton").visible)
        wait(50)
        shoot(page, "lecture-viewer-sections.png")
    }

    function test_aLoadingLectureIsDrawnAsShapesWithOnlyBackWorking() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(lectureComponent, testCase, { model: gallery.loadingLecturePage })
        verify(gallery.loadingLecturePage.isSkeleton)
        verify(findChild(page, "lectureSkeleton").visible)
        verify(!findChild(page, "lectureContent").visible, "no placeholder text is drawn")
        verify(!findChild(page, "lectureTitle").visible)
        verify(findChild(page, "lectureTitlePlaceholder").visible)
        verify(!findChild(page, "lectureCopyLink").enabled, "nothing to link to yet")
        verify(findChild(page, "lectureBack").enabled, "leaving still works")
        wait(50)
        shoot(page, "lecture-viewer-loading.png")
    }

    function test_theEditorShowsTabsBelowSixHundredPixels_data() {
        return [{ tag: "599", width: 599, tabs: true }, { tag: "1200", width: 1200, tabs: false }]
    }
    function test_theEditorShowsTabsBelowSixHundredPixels(data) {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(editComponent, testCase,
                                           { model: gallery.editPage, width: data.width, height: 800, windowWidth: data.width })
        compare(findChild(page, "editLectureTabs").visible, data.tabs)
        compare(findChild(page, "lectureTitleField").text, "Hip hinge basics")
        wait(50)
        shoot(page, "lecture-editor-" + data.tag + ".png")
    }

    function test_theBulkPageDuringARun() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(bulkComponent, testCase, { model: gallery.bulkPage })
        verify(findChild(page, "bulkLectureEmptyState").visible)
        gallery.showMidRun()
        tryCompare(findChild(page, "bulkLectureCount"), "text", "4 Tasks")
        tryCompare(findChild(page, "bulkLectureCompleted"), "text", "1 completed")
        compare(findChild(page, "bulkLectureRun").text, "Processing...")
        verify(!findChild(page, "bulkLectureRun").enabled)
        wait(50)
        shoot(page, "bulk-lecture-run.png")
    }

    Component {
        id: lectureRowComponent
        LectureListItem { width: 600 }
    }

    // A row's places: the texts between the thumbnail and the badge (to the row's end without one), centred
    // on the row's height, the badge at the end in whole pixels and centred as well.
    function test_aLectureRowPlacesItsTextsBetweenThumbnailAndBadge_data() {
        return [
            { tag: "badge and two lines", badge: "VIDEO", body: "Brace before the lift. ".repeat(12) },
            { tag: "badge, no body", badge: "TEXT", body: "" },
            { tag: "no badge", badge: "", body: "Brace before the lift." }
        ]
    }
    function test_aLectureRowPlacesItsTextsBetweenThumbnailAndBadge(data) {
        const item = createTemporaryObject(lectureRowComponent, testCase, {
            row: { title: "Bracing", body: data.body, icon: "article", thumbnail: "", badge: data.badge, skeleton: false } })
        const title = findChild(item, "lectureTitle")
        const body = findChild(item, "lectureBody")
        const badge = findChild(item, "lectureTypeBadge")
        const column = title.parent
        waitForRendering(item)
        // Under a renderer of its own thread the frame waited for may have been begun before the column's layout.
        waitForItemPolished(column)
        const start = title.mapToItem(item, 0, 0)
        compare(start.x, 80 + Theme.spacing.s)
        compare(body.visible, data.body.length > 0)
        if (data.body.length > 100)
            compare(body.lineCount, 2)
        compare(column.height, title.height + (body.visible ? Theme.spacing.xxs + body.height : 0))
        compare(column.mapToItem(item, 0, 0).y, (item.height - column.height) / 2)
        compare(badge.visible, data.badge.length > 0)
        const end = column.mapToItem(item, column.width, 0).x
        if (badge.visible) {
            const place = badge.mapToItem(item, 0, 0)
            compare(place.x + badge.width, item.width - Theme.spacing.m)
            compare(end, place.x - Theme.spacing.s)
            compare(badge.width, Math.ceil(badge.width))
            compare(place.y, (item.height - badge.height) / 2)
        } else {
            compare(end, item.width)
        }
    }

    // A row shows its picture once loaded, the media icon in its place before, when it fails and without
    // one; a row without a picture, or a placeholder, makes none.
    function test_aLectureRowShowsItsPictureOrTheMediaIcon_data() {
        return [
            { tag: "a picture", thumbnail: "qrc:/assets/icons/movara-icon.png", skeleton: false, status: Image.Ready },
            { tag: "a missing picture", thumbnail: "qrc:/assets/icons/no-such-picture.png", skeleton: false, status: Image.Error },
            { tag: "no picture", thumbnail: "", skeleton: false, status: Image.Null },
            { tag: "a placeholder", thumbnail: "qrc:/assets/icons/movara-icon.png", skeleton: true, status: Image.Null }
        ]
    }
    function test_aLectureRowShowsItsPictureOrTheMediaIcon(data) {
        const item = createTemporaryObject(lectureRowComponent, testCase, {
            row: { title: "Bracing", body: "", icon: "article", thumbnail: data.thumbnail, badge: "", skeleton: data.skeleton } })
        const icon = findChild(item, "lectureMediaIcon")
        const picture = findChild(item, "lectureThumbnail")
        compare(picture !== null, data.status !== Image.Null, "a picture only for a row that shows one")
        if (picture) {
            compare(picture.source.toString(), data.thumbnail)
            tryCompare(picture, "status", data.status)
            compare(picture.visible, data.status === Image.Ready)
        }
        compare(icon.visible, data.status !== Image.Ready)
        // The row turning into a placeholder drops the picture, and the icon stands there.
        item.row = { title: "", body: "", icon: "article", thumbnail: data.thumbnail, badge: "", skeleton: true }
        verify(icon.visible)
        tryVerify(() => findChild(item, "lectureThumbnail") === null)
    }

    // A tap anywhere on a loaded row opens it, over its texts and its badge as well; a placeholder takes none.
    function test_aLectureRowIsTappedUnlessItIsAPlaceholder_data() {
        return [
            { tag: "a lecture", skeleton: false, taps: 1 },
            { tag: "a placeholder", skeleton: true, taps: 0 }
        ]
    }
    function test_aLectureRowIsTappedUnlessItIsAPlaceholder(data) {
        const item = createTemporaryObject(lectureRowComponent, testCase, {
            row: { title: "Bracing", body: "Brace before the lift.", icon: "article", thumbnail: "", badge: "VIDEO",
                   skeleton: data.skeleton } })
        let taps = 0
        item.tapped.connect(() => ++taps)
        waitForRendering(item)
        for (const name of ["lectureTitle", "lectureTypeBadge", "lectureMediaIcon"]) {
            const part = findChild(item, name)
            mouseClick(part, part.width / 2, part.height / 2)
        }
        compare(taps, 3 * data.taps)
    }

    function test_theAthleteListShowsRowsWithBadgesAndOpensTheTappedLecture() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: 700, height: 800 })
        const page = createTemporaryObject(athleteListComponent, holder, { model: gallery.athleteList })
        tryVerify(() => !gallery.athleteList.isLoading)
        compare(findChild(page, "lectureSearchField").placeholderText, "Search Lectures")
        const list = findChild(page, "lectureList")
        tryCompare(list, "count", 7)
        const more = findChild(page, "lectureLoadMore")
        verify(more === null || !more.visible, "seven lectures fit one page")
        // The rows came as a new list: the view makes their delegates on its next layout, not at once.
        let first = null
        tryVerify(() => (first = list.itemAtIndex(0)) !== null && !first.row.skeleton)
        compare(findChild(first, "lectureTypeBadge").visible, true)
        verify(findChild(first, "lectureMediaIcon").visible, "no picture: the media icon stands there")
        mouseClick(first)
        compare(gallery.opened, ["gallery-0"])
        wait(50)
        shoot(page, "lecture-list-athlete.png")
    }

    // "Load More" is made once the list's end shows, or once Tab reaches its place; until then the place stands
    // in for it, for the keys and for screen readers.
    function test_loadMoreIsMadeOnceItShowsOrTheKeysReachIt() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: 700, height: 800 })
        const page = createTemporaryObject(athleteListComponent, holder, { model: gallery.manyLectures })
        const list = findChild(page, "lectureList")
        tryCompare(list, "count", 20)
        waitForRendering(page)
        compare(findChild(page, "lectureLoadMore"), null, "the list's end is out of view")
        const place = findChild(page, "lectureLoadMorePlace")
        compare(place.Accessible.role, Accessible.Button)
        compare(place.Accessible.name, "Load More")
        verify(!place.Accessible.ignored)

        findChild(page, "lectureSearchField").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        let more = null
        tryVerify(() => (more = findChild(page, "lectureLoadMore")) !== null && more.activeFocus, 1000,
                  "Tab from the search field reaches the button it made")
        verify(place.Accessible.ignored, "screen readers now reach the button itself")
        keyClick(Qt.Key_Space)
        tryCompare(list, "count", 40)
    }

    function test_loadMoreAppendsTheNextPageWhereTheListWas() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: 700, height: 800 })
        const page = createTemporaryObject(athleteListComponent, holder, { model: gallery.manyLectures })
        const list = findChild(page, "lectureList")
        tryCompare(list, "count", 20)
        // Scrolled to the end as a flick leaves it (the view's own positionViewAtEnd misplaces it when a
        // footer follows the rows).
        const scrollToEnd = () => { list.contentY = list.originY + list.contentHeight - list.height }
        tryVerify(() => list.contentHeight > list.height + 400)
        scrollToEnd()
        let more = null
        tryVerify(() => (more = findChild(page, "lectureLoadMore")) !== null && more.visible)
        const offset = list.contentY
        verify(offset > 400, "scrolled down to the button")
        const row = list.itemAtIndex(19)
        verify(row !== null)
        mouseClick(more)
        tryCompare(list, "count", 40)
        compare(list.contentY, offset, "the list stays where it was")
        compare(list.itemAtIndex(19), row, "the rows already drawn stay")
        tryVerify(() => { scrollToEnd(); return list.contentY > offset + 400 }, 5000, "scrolled to the new end")
        mouseClick(findChild(page, "lectureLoadMore"))
        tryCompare(list, "count", 45)
        tryVerify(() => !findChild(page, "lectureLoadMore").visible, 1000, "no more lectures: the button goes")
        wait(50)
        shoot(page, "lecture-list-after-load-more.png")
    }

    function test_aProgramsLecturesSectionLeavesOutAMissingLecture() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(groupComponent, testCase, { width: 600, height: 500, groupModel: gallery.group })
        tryVerify(() => !gallery.group.isLoading)
        const rows = findChildren(holder, "lectureGroupRow")
        compare(rows.length, 2)
        compare(findChild(holder, "lecturesCount").visible, true)
        verify(!findChild(holder, "lecturesNone").visible)
        mouseClick(rows[0])
        compare(gallery.opened, ["gallery-5"])
        wait(50)
        shoot(holder, "lectures-group.png")
    }

    function test_thePickerKeepsTheInitialSelectionAndDoneHandsItOver() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const holder = createTemporaryObject(holderComponent, testCase, { width: 800, height: 600 })
        const page = createTemporaryObject(pickerComponent, holder, { model: gallery.picker })
        compare(gallery.picker.list.selectedCount, 1)
        mouseClick(findChild(page, "lecturePickerDone"))
        compare(gallery.picked, ["gallery-1"])
        wait(50)
        shoot(page, "lecture-picker.png")
    }

    function findChildren(item, name) {
        let found = []
        if (!item)
            return found
        if (item.objectName === name)
            found.push(item)
        const kids = item.children
        for (let i = 0; i < kids.length; ++i)
            found = found.concat(findChildren(kids[i], name))
        return found
    }
}
