import QtQuick
import Movara.Shared
import Movara.StatisticsPage

// The overview of the statistics: the recent personal records, the muscle-group heat map and the most
// logged exercises; from 992 pixels of its own width the heat map stands at the left of the two lists.
Item {
    id: root
    required property StatisticsPageViewModel model
    // The most logged exercises' rows are made once the user scrolls near them: on a page where they stand
    // below the first screen.
    property bool rowsOnDemand: false

    readonly property bool sideBySide: root.model.sideBySide(root.width)
    readonly property real half: root.width / 2

    objectName: "statisticsOverview"
    readonly property real gap: 8
    readonly property real recordsSpace: records.visible ? records.height + root.gap : 0

    implicitHeight: (root.sideBySide ? Math.max(heatMap.height, root.recordsSpace + logged.height)
                                     : root.recordsSpace + heatMap.height + root.gap + logged.height) + 8

    RecentNewPersonalRecordOverview {
        id: records
        model: root.model.recentRecords
        visible: root.model.personalRecordsShown && !root.model.recentRecords.isEmpty
        x: root.sideBySide ? root.half : 0
        y: 0
        width: root.sideBySide ? root.half : root.width
        height: visible ? implicitHeight : 0
    }
    MuscleGroupHeatMap {
        id: heatMap
        model: root.model.heatMap
        x: 0
        y: root.sideBySide ? 0 : root.recordsSpace
        width: root.sideBySide ? Math.min(500, root.half) - root.gap / 2 : root.width
        height: implicitHeight
    }
    LoggedExercisesSection {
        id: logged
        model: root.model.loggedExercises
        rowsOnDemand: root.rowsOnDemand
        x: root.sideBySide ? root.half : 0
        y: root.sideBySide ? root.recordsSpace : root.recordsSpace + heatMap.height + root.gap
        width: root.sideBySide ? root.half : root.width
    }
}
