import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.StatisticsPage as Statistics
import Movara.CoachDashboard

// The client's statistics block: the client's training statistics and set videos, built anew after each
// workout of the client and drawn as placeholders while they load, and the client's activity feed below.
Column {
    id: root
    required property CoachClientPageViewModel model
    // The band of the block that the page shows, in the block's own coordinates: the feed makes its rows there.
    property real shownFrom: -Infinity
    property real shownTo: Infinity

    objectName: "clientStatistics"
    spacing: 16

    Loader {
        objectName: "clientStatisticsViews"
        width: root.width
        active: root.model.statistics !== null
        sourceComponent: Item {
            height: views.implicitHeight
            Column {
                id: views
                width: parent.width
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
            SkeletonCover {
                objectName: "clientStatisticsSkeleton"
                anchors.fill: views
                active: root.model.statistics.isLoading
            }
        }
    }

    ClientActivitiesWidget {
        id: feed
        width: root.width
        model: root.model.activities
        shownFrom: root.shownFrom - feed.y
        shownTo: root.shownTo - feed.y
    }
}
