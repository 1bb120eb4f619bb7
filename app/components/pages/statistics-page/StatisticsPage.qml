import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.StatisticsPage

// The statistics tab: the overview, the journeys, the recordings and the activity timeline in one scrolling
// list, the sections drawn as placeholders while the entries load. Near the end of the list older workouts
// load; coming back to the tab loads the entries again behind what is shown.
Rectangle {
    id: root
    required property StatisticsPageViewModel model
    // The window's width decides the bar; views in tests pass their own.
    property real windowWidth: root.Window.width

    objectName: "statisticsPage"
    color: Theme.background00

    // The tab shell disables a tab's page while another tab is shown.
    onEnabledChanged: if (root.enabled) root.model.tabReturned()

    ResponsiveAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.title
        windowWidth: root.windowWidth
    }

    ResponsiveContainer {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        UnifiedActivityTimeline {
            id: body
            objectName: "statisticsBody"
            height: parent ? parent.height : 0
            timeline: root.model.timeline
            // No rows are made ahead of the view while the entries load: the sections push them down.
            cacheBuffer: root.model.isLoading ? 0 : 320
            // The list also moves when its header grows; a page shorter than its view is not scrolled, and
            // pages no older history.
            onContentYChanged: {
                if (body.contentHeight > body.height)
                    root.model.scrolled(body.contentHeight - body.height, body.contentY - body.originY)
            }
            leading: sectionsComponent
            trailing: loadingMoreComponent
        }
    }

    Component {
        id: sectionsComponent
        // Heights by binding, not a column's: the timeline reads this height as soon as it places its rows.
        Item {
            id: column
            implicitHeight: sectionsArea.y + sectionsArea.height

            // Made while a read failed only: its button and texts would be built with every visit.
            Loader {
                id: errorRow
                y: Theme.spacing.s
                active: root.model.hasError
                visible: active
                x: Theme.spacing.l
                width: column.width - 2 * Theme.spacing.l
                sourceComponent: Rectangle {
                    objectName: "statisticsError"
                    height: errorRow.implicitHeight + 2 * Theme.spacing.m
                    radius: 12
                    color: Qt.alpha(Theme.error, 0.1)
                    Row {
                        id: errorRow
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
                        spacing: Theme.spacing.m
                        Text {
                            objectName: "statisticsErrorText"
                            width: errorRow.width - retryButton.width - errorRow.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.errorText
                            wrapMode: Text.Wrap
                            font: Theme.bodyMedium.font
                            color: Theme.text
                        }
                        StatisticsTextButton {
                            id: retryButton
                            objectName: "statisticsRetryButton"
                            text: root.model.retryText
                            leadingIcon: "refresh"
                            onClicked: root.model.retry()
                        }
                    }
                }
            }

            Item {
                id: sectionsArea
                objectName: "statisticsSections"
                // A loader keeps the height of the row it made after it let the row go.
                y: errorRow.y + (errorRow.visible ? errorRow.height : 0)
                width: column.width
                // While loading, the placeholders fill the view: the timeline's rows below would be made for
                // the moment until the sections push them off the screen.
                height: root.model.isLoading ? Math.max(sections.implicitHeight, body.height) : sections.implicitHeight

                Column {
                    id: sections
                    width: parent.width
                    spacing: Theme.spacing.s
                    ExerciseEntriesStatisticsOverview {
                        width: sections.width
                        model: root.model
                    }
                    EvolutionJourneyPreviews {
                        width: sections.width
                        model: root.model.journeys
                    }
                    ExerciseRecordingLibraryPreview {
                        width: sections.width
                        model: root.model.recordings
                    }
                }
                SkeletonCover {
                    objectName: "statisticsSkeleton"
                    anchors.fill: parent
                    active: root.model.isLoading
                }
            }
        }
    }

    Component {
        id: loadingMoreComponent
        Item {
            objectName: "loadingMore"
            height: 100
            // Made while older workouts load only, as most visits never page.
            Loader {
                anchors.centerIn: parent
                active: root.model.isLoadingMore
                sourceComponent: BusyIndicator { running: true }
            }
            Text {
                objectName: "loadMoreError"
                visible: root.model.loadMoreError !== "" && !root.model.isLoadingMore
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacing.l
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.model.loadMoreError
                font: Theme.bodySmall.font
                color: Theme.error
            }
        }
    }
}
