import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.StatisticsPage

// The activity timeline as the scrolling list it is the end of: what stands above it (the page's sections)
// comes first, then the header with the list/calendar switch, the calendar in calendar view, and the rows,
// made only as they scroll into view. With nothing to show only the empty line stands under the header.
ListView {
    id: root
    required property UnifiedActivityTimelineViewModel timeline
    // What stands above and below the timeline in the page.
    property Component leading: null
    property Component trailing: null

    readonly property real sectionWidth: Math.max(0, root.width - 8 - 16)
    readonly property real rowContentWidth: root.timeline.contentWidth(root.sectionWidth)

    // The list keeps its first row in place when the header grows; until the user scrolls, the top of the
    // header stays in view instead, as the page's sections load above the rows.
    property bool followsTop: true

    objectName: "activityTimeline"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onMovementStarted: root.followsTop = false
    model: !root.timeline.isShown ? null : root.timeline.isCalendar ? root.timeline.calendar.dayRows : root.timeline.rows

    // The header's height is bound, not a column's: the list places its rows as soon as they come, and a
    // column takes its height only when it is next laid out, so the rows would be made under a header of
    // none and dropped again a moment later.
    header: Item {
        width: root.width
        height: leadingPart.height + (timelineHeader.visible ? timelineHeader.height : 0)
        // Moved to the top without placing the first row first, as positionViewAtBeginning() would when that
        // row is not made: it would make every row of a screen under the header for nothing.
        onHeightChanged: if (root.followsTop) root.contentY = root.originY
        Loader { id: leadingPart; width: root.width; sourceComponent: root.leading; active: root.leading !== null }
        Column {
            id: timelineHeader
            objectName: "timelineHeader"
            visible: root.timeline.isShown
            x: 8
            y: leadingPart.height
            width: root.sectionWidth
            topPadding: 24
            Row {
                width: parent.width
                Text {
                    objectName: "timelineTitle"
                    width: parent.width - toggle.width
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.timeline.title
                    elide: Text.ElideRight
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
                TimelineViewToggle {
                    id: toggle
                    isCalendar: root.timeline.isCalendar
                    onListChosen: root.timeline.showList()
                    onCalendarChosen: root.timeline.showCalendar()
                }
            }
            Item {
                objectName: "timelineEmpty"
                visible: root.timeline.isEmpty
                width: parent.width
                height: visible ? 100 : 0
                Text {
                    anchors.centerIn: parent
                    text: root.timeline.emptyText
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                }
            }
            Item { width: 1; height: 8; visible: !root.timeline.isEmpty }
            Loader {
                width: parent.width
                active: root.timeline.isCalendar && !root.timeline.isEmpty
                visible: active
                sourceComponent: Component { UnifiedActivityCalendar { calendar: root.timeline.calendar } }
            }
        }
    }

    delegate: TimelineRailRow {
        x: 8
        width: root.sectionWidth
        rows: root.model
        avatarUrl: root.timeline.avatarUrl
        contentWidth: root.rowContentWidth
    }

    footer: Column {
        width: root.width
        Item { width: 1; height: 8 }
        Loader { width: root.width; sourceComponent: root.trailing; active: root.trailing !== null }
    }
}
