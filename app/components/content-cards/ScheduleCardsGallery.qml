import QtQuick
import Movara.Shared
import Movara.ContentCards

// The schedule, lecture, create and equipment cards and the Markdown references with made-up records, for
// looking at them in a window.
Rectangle {
    id: root
    color: Theme.background00
    width: 1200
    height: 1500

    function days(count, routines, done) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(i < routines ? (i < done ? { routineId: "r" + i, workoutId: "w" + i } : { routineId: "r" + i }) : {})
        return list
    }

    readonly property var schedule: ContentLinks.scheduleFromJson({
        id: "s1", title: "Strength Foundations", isStarted: true, scheduleRounds: 0,
        phases: [{ title: "Base Building", schedule: root.days(7, 6, 4) }, { title: "Intensity", schedule: root.days(10, 6, 0) }] })
    readonly property var template: ContentLinks.scheduleFromJson({
        id: "s2", title: "Coach Template: Pull-up Progression With a Long Title That Wraps", isTemplate: true,
        templatePhases: [{ schedule: root.days(14, 9, 0) }] })
    readonly property var tagged: ContentLinks.scheduleFromJson({
        id: "s3", title: "Mobility Reset", isStarted: true, scheduleRounds: 2, programId: "p9",
        tags: [{ tag: "Mobility" }, { tag: "Beginner" }],
        phases: [{ schedule: root.days(7, 3, 3) }] })
    readonly property var untitled: ContentLinks.scheduleFromJson({
        id: "s4", isStarted: true, phases: [{ title: "Phase 1", schedule: root.days(9, 3, 2) }] })
    readonly property var article: ContentLinks.articleFromJson({
        id: "l1", title: "Why Rest Days Matter", body: "Muscles grow between the sessions, not during them. Here is how to plan your rest." })
    readonly property var preset: ContentCards.presetFromJson({
        id: "x1", name: "Pull-up", equipment: ["Pull Up Bar"], optionalEquipment: ["Resistance Band", "Dip Belt"] })

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        Column {
            id: content
            x: 16
            y: 16
            width: root.width - 32
            spacing: 16

            Row {
                spacing: 16
                SchedulePreviewItemHorizontal { width: 560; schedule: root.schedule; opensPage: false }
                SchedulePreviewItemHorizontal { width: 560; schedule: root.template; opensPage: false }
            }
            Row {
                spacing: 16
                SchedulePreviewItemHorizontal { width: 560; schedule: ContentLinks.scheduleSkeleton(); opensPage: false }
                SchedulePreviewItemHorizontal { width: 560; schedule: root.tagged; opensPage: false }
            }
            Row {
                spacing: 16
                ScheduleStatusesProgressPreview { width: 560; schedules: [root.schedule, root.tagged, root.untitled] }
                Column {
                    spacing: 16
                    ScheduleStatusesProgressPreview { width: 560; schedules: []; allowCreate: true }
                    AddRoutineHorizontal { width: 560 }
                    CreateScheduleButton { width: 560; userId: "client" }
                }
            }
            Row {
                spacing: 16
                ArticlePreviewItemHorizontal { width: 560; tutor: root.article; opensPage: false }
                ArticlePreviewSkeleton { width: 560 }
            }
            Row {
                spacing: 16
                PresetEquipmentPreviewWrap { width: 560; preset: root.preset }
                EquipmentCard {
                    width: 560
                    item: ({ name: "Doorway Pull-up Bar", description: "Fits door frames from 61 to 81 cm, no screws.",
                             productUrl: "https://shop.example.com/bar", productCta: "Buy now" })
                }
            }
            MarkdownWithContentReferences {
                width: 700
                text: "### Read first\nA short **introduction** before the first workout. [article:missing-lecture] Then try the program [program:bad/id] and finish."
            }
        }
    }
}
