import QtQuick
import Movara.Shared
import Movara.ContentCards

// The row of small outlined chips that sums up a schedule: the program's own tags after the cycle of a
// started schedule, or the cycle, weeks, workouts, phases and template mark counted from the schedule.
Item {
    id: root
    // The program's tags as texts; undefined when none are given.
    property var tags: undefined
    property scheduleRecord schedule
    // The cycle to show; undefined for none.
    property var cycle: undefined
    property color color: Theme.background05
    property real padding: 0

    readonly property var chips: ContentLinks.tagChips(root.tags, root.schedule, root.cycle)

    implicitWidth: root.chips.length > 0 ? row.implicitWidth + 2 * root.padding : 0
    implicitHeight: root.chips.length > 0 ? row.implicitHeight + 2 * root.padding : 0

    Flow {
        id: row
        objectName: "programTags"
        x: root.padding
        y: root.padding
        width: Math.max(0, root.width - 2 * root.padding)
        spacing: 8
        Repeater {
            model: root.chips
            delegate: MyChipAccent {
                required property var modelData
                objectName: "programTag"
                label: modelData.text
                icon: modelData.icon
                fillColor: root.color
            }
        }
    }
}
