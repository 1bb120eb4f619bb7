import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.StatisticsPage as Statistics
import Movara.CoachDashboard

// The client's statistics block: the client's training statistics and set videos, built anew after each
// workout of the client, a placeholder until they have loaded, and the client's activity feed below.
Column {
    id: root
    required property CoachClientPageViewModel model
    // The band of the block that the page shows, in the block's own coordinates: the feed makes its rows there.
    property real shownFrom: -Infinity
    property real shownTo: Infinity

    objectName: "clientStatistics"
    spacing: 16

    // The views are made once the client's entries have come, with what they show; until then a placeholder
    // about as high as a trained client's views stands in their place, so that the feed below does not make
    // rows that the views then push away.
    Loader {
        objectName: "clientStatisticsViews"
        width: root.width
        active: root.model.statistics !== null && root.model.statistics.hasLoaded
        visible: active
        sourceComponent: Column {
            id: views
            spacing: Theme.spacing.s
            Statistics.ExerciseEntriesStatisticsOverview {
                width: views.width
                model: root.model.statistics
            }
            Statistics.ExerciseRecordingLibraryPreview {
                width: views.width
                model: root.model.statistics.recordings
            }
        }
    }
    SkeletonCover {
        objectName: "clientStatisticsSkeleton"
        width: root.width
        height: 1200
        active: root.model.statistics !== null && !root.model.statistics.hasLoaded
    }

    ClientActivitiesWidget {
        id: feed
        width: root.width
        model: root.model.activities
        shownFrom: root.shownFrom - feed.y
        shownTo: root.shownTo - feed.y
    }
}
