import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.BaseExerciseStatisitcsPage
import Movara.StatisticsPage as Statistics

// The history of one exercise preset: the records, the filters, the progress chart with the tapped set,
// the chart settings, the recordings, the distribution over progressions and every logged entry.
Rectangle {
    id: root
    required property BaseExerciseStatisticsPageViewModel model
    // The window decides the narrow layout and the chart's height; views in tests pass their own.
    property real windowWidth: root.Window.width
    property real windowHeight: root.Window.height

    // The dialogs are made when first opened: most visits open none of them.
    function openMade(maker) {
        maker.active = true
        maker.item.open()
    }

    objectName: "baseExerciseStatisticsPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Material.foreground: Theme.appBarForeground
        RowLayout {
            anchors.fill: parent
            spacing: 12
            ToolButton {
                objectName: "exerciseStatisticsBack"
                contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            MediaItem {
                visible: root.model.hasPreset
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                url: root.model.thumbnailUrl
                type: root.model.thumbnailType
            }
            Text {
                objectName: "exerciseStatisticsTitle"
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "presetTutorButton"
                visible: root.model.hasPreset
                contentItem: MaterialIcon { name: "school"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
                onClicked: root.model.openTutor()
            }
        }
    }

    Flickable {
        id: body
        objectName: "exerciseStatisticsBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Behavior on contentY { id: scrolling; enabled: false; NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        onAtYEndChanged: root.model.reachedEnd(atYEnd)

        function scrollToCard(card) {
            const item = cards.itemAt(card)
            if (!item)
                return
            scrolling.enabled = true
            body.contentY = Math.min(Math.max(0, body.contentHeight - body.height), item.mapToItem(column, 0, 0).y)
            scrolling.enabled = false
        }

        ResponsiveContainer {
            id: container
            width: body.width
            Column {
                id: column
                spacing: 8

                Rectangle {
                    objectName: "exerciseStatisticsError"
                    visible: root.model.errorText !== ""
                    x: 16
                    width: column.width - 32
                    height: visible ? 56 : 0
                    radius: 12
                    color: Qt.alpha(Theme.error, 0.1)
                    RowLayout {
                        anchors { fill: parent; margins: 12 }
                        Text { objectName: "exerciseStatisticsErrorText"; Layout.fillWidth: true; text: root.model.errorText; wrapMode: Text.Wrap; color: Theme.text; font: Theme.bodyMedium.font }
                        Button { objectName: "exerciseStatisticsRetry"; flat: true; text: root.model.retryText; onClicked: root.model.retry() }
                    }
                }

                Item {
                    width: column.width
                    height: filters.implicitHeight
                    ColumnLayout {
                        id: filters
                        width: parent.width
                        spacing: 0
                        PersonalRecordOverview {
                            Layout.fillWidth: true
                            visible: root.model.personalRecordsShown && root.model.records.shown
                            model: root.model.records
                        }
                        GridLayout {
                            objectName: "dataFilters"
                            Layout.fillWidth: true
                            Layout.margins: root.windowWidth >= 768 ? 8 : 0
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            columns: root.model.stacksFilters(root.windowWidth) ? 1 : 2
                            ColumnLayout {
                                Layout.fillWidth: true
                                Text { objectName: "exerciseStatisticsSummary"; text: root.model.summaryText; font: Theme.bodyMedium.font; color: Theme.text }
                                Flow {
                                    Layout.fillWidth: true
                                    spacing: 8
                                    Repeater {
                                        model: root.model.improvementTexts
                                        delegate: Text { required property string modelData; text: modelData; font: Theme.labelMedium.font; color: Theme.success }
                                    }
                                }
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignRight
                                spacing: 8
                                Button {
                                    objectName: "progressionSelectionButton"
                                    visible: root.model.showsProgressionButton
                                    Layout.preferredHeight: 48
                                    flat: true
                                    Material.foreground: Theme.primaryAccent
                                    text: root.model.progressionButtonText
                                    onClicked: root.openMade(progressionDialogMaker)
                                }
                                TimeFrameDropdown {
                                    objectName: "exerciseStatisticsTimeFrame"
                                    Layout.preferredWidth: 130
                                    options: root.model.timeFrames
                                    selectedIndex: root.model.selectedTimeFrameIndex
                                    onChosen: index => root.model.chooseTimeFrame(index)
                                }
                            }
                        }
                    }
                }

                Item {
                    objectName: "chartArea"
                    width: column.width
                    height: chart.height + 50
                    BaseExerciseChart {
                        id: chart
                        objectName: "baseExerciseChart"
                        y: 50
                        x: 8
                        width: parent.width - 16
                        height: Math.max(200, 0.4 * root.windowHeight)
                        model: root.model.chart
                        primaryColor: Theme.primaryAccent
                        secondaryColor: Theme.secondaryAccent
                        gridColor: Qt.alpha(Theme.mutedText, 0.2)
                        labelColor: Theme.mutedText
                        onPointPressed: index => root.model.selectPoint(index)
                    }
                    Text {
                        objectName: "noChartData"
                        visible: !root.model.chart.hasData
                        anchors.centerIn: chart
                        text: root.model.chart.noDataText
                        font: Theme.bodyMedium.font
                        color: Theme.mutedText
                    }
                    MyCard {
                        objectName: "selectedSetCard"
                        visible: root.model.hasSelectedSet
                        y: 16
                        width: Math.min(400, parent.width - 40)
                        anchors.horizontalCenter: parent.horizontalCenter
                        elevation: 2
                        implicitHeight: setCard.implicitHeight + 24
                        RowLayout {
                            id: setCard
                            x: 12
                            y: 12
                            width: parent.width - 24
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    objectName: "selectedSetLine"
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: (root.model.selectedSetCard.repsAndWeight ?? "") + (root.model.selectedSetCard.oneRm ?? "") + (root.model.selectedSetCard.side ?? "")
                                    font: Theme.titleSmall.font
                                    color: Theme.text
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    visible: (root.model.selectedSetCard.progression ?? "") !== ""
                                    text: root.model.selectedSetCard.progression ?? ""
                                    font: Theme.bodySmall.font
                                    color: Theme.text
                                }
                                Text { text: root.model.selectedSetCard.date ?? ""; font: Theme.bodySmall.font; color: Theme.mutedText }
                            }
                            RoundButton {
                                objectName: "scrollToEntry"
                                flat: true
                                text: "\u203a"
                                onClicked: body.scrollToCard(root.model.selectedEntryCard())
                            }
                        }
                    }
                }

                RowLayout {
                    objectName: "chartSettings"
                    x: 16
                    width: column.width - 32
                    spacing: 16
                    Item { Layout.fillWidth: true }
                    Row { spacing: 6; Rectangle { width: 10; height: 10; radius: 5; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                          Text { objectName: "primaryLegend"; text: root.model.primaryLegend; font: Theme.bodySmall.font; color: Theme.text } }
                    Row { spacing: 6; Rectangle { width: 10; height: 10; radius: 5; color: Theme.secondaryAccent; anchors.verticalCenter: parent.verticalCenter }
                          Text { objectName: "secondaryLegend"; text: root.model.secondaryLegend; font: Theme.bodySmall.font; color: Theme.text } }
                    Button {
                        objectName: "configureChartButton"
                        text: Texts.statistics.baseExerciseStatisticsPage.configureChartButton
                        onClicked: root.openMade(chartDialogMaker)
                    }
                }

                Column {
                    objectName: "exerciseRecordings"
                    visible: root.model.recordingCount > 0
                    x: 16
                    width: column.width - 32
                    spacing: 8
                    RowLayout {
                        width: parent.width
                        Text { Layout.fillWidth: true; text: Texts.statistics.baseExerciseStatisticsPage.recordingsAndSubmissions; font: Theme.titleMedium.font; color: Theme.text; wrapMode: Text.Wrap }
                        Button {
                            objectName: "viewAllRecordings"
                            flat: true
                            text: Texts.app.profilePage.viewAll
                            icon.source: ""
                            onClicked: {
                                root.model.showAllRecordings()
                                root.openMade(allRecordingsDialogMaker)
                            }
                        }
                    }
                    Statistics.ExerciseRecordingGridView {
                        width: parent.width
                        model: root.model.recordingsPreview
                    }
                }

                ProgressionDistributionChart {
                    visible: root.model.showsDistribution
                    width: column.width
                    height: visible ? implicitHeight : 0
                    model: root.model.distribution
                }

                Column {
                    objectName: "entriesList"
                    x: 16
                    width: column.width - 32
                    spacing: 8
                    Text { text: Texts.routine.statistics.exerciseStatistics.previousEntries; font: Theme.titleMedium.font; color: Theme.text }
                    Text { text: Texts.routine.statistics.exerciseStatistics.previousEntriesDescription; font: Theme.bodySmall.font; color: Theme.mutedText }
                    Text {
                        objectName: "noEntriesFound"
                        visible: root.model.entryCards.count === 0
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Texts.statistics.baseExerciseStatisticsPage.noEntriesFound
                        font: Theme.bodyMedium.font
                        color: Theme.mutedText
                    }
                    Repeater {
                        id: cards
                        model: root.model.entryCards
                        delegate: MyCard {
                            id: entryCard
                            required property int index
                            required property string workoutName
                            required property string progressionName
                            required property string dateLabel
                            required property var exercise
                            objectName: "entryCard_" + index
                            width: parent.width
                            implicitHeight: cardColumn.implicitHeight
                            Column {
                                id: cardColumn
                                width: parent.width
                                Item {
                                    objectName: "entryHead"
                                    width: cardColumn.width
                                    height: 48
                                    RowLayout {
                                        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                                        Text { visible: entryCard.workoutName !== ""; text: entryCard.workoutName; font: Theme.titleSmall.font; color: Theme.text; elide: Text.ElideRight }
                                        Text { visible: entryCard.progressionName !== ""; text: entryCard.progressionName; font: Theme.bodySmall.font; color: Theme.text }
                                        Text { objectName: "entryDate"; Layout.fillWidth: true; text: entryCard.dateLabel; font: Theme.bodySmall.font; color: Theme.mutedText }
                                        MaterialIcon { name: "chevron_right"; size: 20; color: Theme.mutedText }
                                    }
                                    TapHandler { onTapped: root.model.openEntry(entryCard.index) }
                                }
                                // The way into this exercise's statistics would only open this page again.
                                BaseExerciseSummaryBody {
                                    width: cardColumn.width
                                    exercise: entryCard.exercise
                                    actions: root.model.summaryActions
                                    showsStatistics: false
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: 100 }
            }
        }
    }

    Rectangle {
        objectName: "exerciseStatisticsSkeleton"
        visible: root.model.isLoading
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        color: Theme.background00
        Column {
            anchors { fill: parent; margins: 16 }
            spacing: 12
            Repeater {
                model: 8
                delegate: Rectangle { required property int index; width: parent.width * (index % 3 === 2 ? 0.6 : 1); height: index === 2 ? 160 : 24; radius: 6; color: Qt.alpha(Theme.textAlpha, 0.2) }
            }
        }
    }

    Loader {
        id: progressionDialogMaker
        active: false
        sourceComponent: KitPageDialog {
            id: progressionDialog
            objectName: "progressionDialog"
            title: Texts.statistics.baseExerciseStatisticsPage.selectProgressionDialogTitle
            width: 340
            contentItem: Column {
                Repeater {
                    model: root.model.progressionChoices
                    delegate: CheckBox {
                        required property var modelData
                        objectName: "progressionChoice_" + modelData.key
                        text: modelData.label
                        checked: modelData.checked
                        onToggled: root.model.toggleProgression(modelData.key)
                    }
                }
            }
            footer: DialogButtonBox {
                KitDialogButton { objectName: "progressionDialogDone"; text: Texts.statistics.baseExerciseStatisticsPage.doneButton; buttonStyle: DialogButtonStyle.Emphasised; onClicked: progressionDialog.close() }
            }
        }
    }

    Loader {
        id: chartDialogMaker
        active: false
        sourceComponent: KitPageDialog {
            id: chartDialog
            objectName: "configureChartDialog"
            width: 360
            title: Texts.statistics.baseExerciseStatisticsPage.configureChartButton
            contentItem: ColumnLayout {
                Text { text: Texts.statistics.baseExerciseStatisticsPage.primaryAxisMetricLabel; font: Theme.labelMedium.font; color: Theme.text }
                KitComboBox { objectName: "primaryAxisChoice"; Layout.fillWidth: true; model: root.model.axisChoices; currentIndex: root.model.primaryAxisChoice; onActivated: i => root.model.chooseAxis(i, true) }
                Text { text: Texts.statistics.baseExerciseStatisticsPage.secondaryAxisMetricLabel; font: Theme.labelMedium.font; color: Theme.text }
                KitComboBox { objectName: "secondaryAxisChoice"; Layout.fillWidth: true; model: root.model.axisChoices; currentIndex: root.model.secondaryAxisChoice; onActivated: i => root.model.chooseAxis(i, false) }
                Text { text: Texts.statistics.baseExerciseStatisticsPage.dataAggregationLabel; font: Theme.labelMedium.font; color: Theme.text }
                KitComboBox { objectName: "filterChoice"; Layout.fillWidth: true; model: root.model.filterChoices; currentIndex: root.model.filterChoice; onActivated: i => root.model.chooseFilter(i) }
            }
            footer: DialogButtonBox {
                KitDialogButton { objectName: "configureChartDone"; text: Texts.statistics.baseExerciseStatisticsPage.doneButton; buttonStyle: DialogButtonStyle.Emphasised; onClicked: chartDialog.close() }
            }
        }
    }

    // Every recorded set of the exercise, under the section's own title.
    Loader {
        id: allRecordingsDialogMaker
        active: false
        sourceComponent: KitPageDialog {
            id: allRecordingsDialog
            objectName: "allRecordingsDialog"
            width: Math.min(960, (parent ? parent.width : 960) - 32)
            title: Texts.statistics.baseExerciseStatisticsPage.recordingsAndSubmissions
            contentItem: Flickable {
                implicitHeight: Math.min(allGrid.implicitHeight, (root.height > 0 ? root.height : 800) * 0.7)
                contentHeight: allGrid.implicitHeight
                clip: true
                Loader {
                    id: allGrid
                    width: allRecordingsDialog.availableWidth
                    active: root.model.allRecordings !== null
                    sourceComponent: Statistics.ExerciseRecordingGridView { model: root.model.allRecordings }
                }
            }
        }
    }
}
