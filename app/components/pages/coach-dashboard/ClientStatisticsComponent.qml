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

    // Where the feed stands in the block, from the heights above it rather than from its y: the column places
    // its children only before the next frame, and a band read from a y not yet placed would make the feed's
    // first rows at the top of the block, where the statistics then push them away again.
    readonly property real feedTop: (views.active ? views.height + root.spacing : 0)
                                    + (skeleton.active ? skeleton.height + root.spacing : 0)

    objectName: "clientStatistics"
    spacing: 16

    // The views are made once the client's entries have come, with what they show; until then a placeholder
    // about as high as a trained client's views stands in their place, so that the feed below does not make
    // rows that the views then push away.
    Loader {
        id: views
        objectName: "clientStatisticsViews"
        width: root.width
        active: root.model.statistics !== null && root.model.statistics.hasLoaded
        visible: active
        sourceComponent: Column {
            id: overviews
            spacing: Theme.spacing.s
            // Below the profile and the programs, the logged exercises and the set videos stand under the first
            // screen: they are made as the user scrolls to them, as the feed's rows are.
            Statistics.ExerciseEntriesStatisticsOverview {
                width: overviews.width
                model: root.model.statistics
                rowsOnDemand: true
            }
            OnDemandSection {
                objectName: "clientRecordingsSection"
                width: overviews.width
                estimatedHeight: 48
                sourceComponent: Statistics.ExerciseRecordingLibraryPreview {
                    model: root.model.statistics.recordings
                }
            }
        }
    }
    SkeletonCover {
        id: skeleton
        objectName: "clientStatisticsSkeleton"
        width: root.width
        height: 1200
        active: root.model.statistics !== null && !root.model.statistics.hasLoaded
    }

    ClientActivitiesWidget {
        id: feed
        width: root.width
        model: root.model.activities
        shownFrom: root.shownFrom - root.feedTop
        shownTo: root.shownTo - root.feedTop
    }
}
