import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ContentPage

// The routine list paged and searched on the server, with the curated categories as a second tab.
Item {
    id: root
    required property RoutineListDataConnectViewModel model
    // What stands in place of a routine's card (a Component), or null for the card.
    property var wrapperFor: function (routine) { return null }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: searchRow.implicitHeight + 2 * Theme.spacing.s
            color: Theme.background10
            ResponsiveContainer {
                anchors.fill: parent
                anchors.topMargin: Theme.spacing.s
                anchors.bottomMargin: Theme.spacing.s
                RowLayout {
                    id: searchRow
                    spacing: Theme.spacing.s
                    MyCard {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.sizes.control
                        color: Theme.foreground
                        radius: 12
                        TextField {
                            objectName: "searchField"
                            anchors.fill: parent
                            leftPadding: Theme.spacing.m
                            placeholderText: Texts.app.contentPage.searchHint
                            text: root.model.searchText
                            background: null
                            font: Theme.inputText.font
                            color: Theme.text
                            onTextChanged: root.model.searchChanged(text)
                        }
                    }
                    ResponsiveFilledButton {
                        objectName: "createWorkout"
                        icon: "add"
                        label: Texts.editRoutine.pageTitle.create
                        availableWidth: searchRow.width
                        onPressed: root.model.createRoutine()
                    }
                }
            }
        }

        ResponsiveContainer {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                height: parent ? parent.height : 0
                // The tab toggle heads both lists.
                MyToggleButtonInput {
                    id: toggle
                    objectName: "contentTabToggle"
                    y: Theme.spacing.s
                    width: parent.width
                    stretch: true
                    showLabel: false
                    options: [Texts.app.contentPage.workoutsTab, Texts.app.contentPage.categoriesTab]
                    selectedIndex: root.model.tab
                    onEdited: index => root.model.tab = index
                }

                ListView {
                    id: routines
                    objectName: "routineList"
                    anchors.fill: parent
                    anchors.topMargin: toggle.y + toggle.height + Theme.spacing.s
                    visible: root.model.tab === RoutineListDataConnectViewModel.Workouts
                    clip: true
                    spacing: Theme.spacing.s
                    model: root.model
                    header: Column {
                        width: routines.width
                        spacing: Theme.spacing.s
                        Column {
                            objectName: "noWorkouts"
                            visible: root.model.showNoWorkouts
                            width: parent.width
                            topPadding: Theme.spacing.xl
                            spacing: Theme.spacing.m
                            MaterialIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "fitness_center"
                                size: 64
                                color: Theme.textAlpha
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: Texts.app.contentPage.noWorkoutsFound
                                color: Theme.text
                                font: Theme.bodyMedium.font
                            }
                        }
                    }
                    delegate: WrappableRoutineRow {
                        id: pagedRow
                        required property routineRecord routine
                        required property string itemId
                        width: ListView.view.width
                        rowRoutine: pagedRow.routine
                        wrapper: root.wrapperFor(pagedRow.routine)
                        plainCard: Component {
                            RoutinePreviewItemHorizontal {
                                objectName: "pagedRoutine_" + pagedRow.itemId
                                routine: pagedRow.routine
                                opensPage: !root.model.pickerMode
                                onTapped: routine => { if (root.model.pickerMode) root.model.selectRoutine(routine) }
                            }
                        }
                    }
                    footer: Item {
                        objectName: "loadMoreRow"
                        width: routines.width
                        visible: !root.model.isLoading && root.model.hasMore
                        height: visible ? 56 : Theme.spacing.s
                        BusyIndicator {
                            objectName: "loadMoreIndicator"
                            anchors.centerIn: parent
                            running: root.model.isLoadingMore
                            visible: root.model.isLoadingMore
                        }
                    }
                    onContentYChanged: root.model.scrolled(routines.contentY - routines.originY,
                                                           routines.contentHeight - routines.height)
                }

                ListView {
                    id: categories
                    objectName: "categoryList"
                    anchors.fill: parent
                    anchors.topMargin: toggle.y + toggle.height + Theme.spacing.s
                    visible: root.model.tab === RoutineListDataConnectViewModel.Categories
                    onVisibleChanged: if (visible) root.model.loadCategories()
                    Component.onCompleted: if (visible) root.model.loadCategories()
                    clip: true
                    spacing: Theme.spacing.m
                    model: root.model.categoriesLoading ? [{ name: "Loading", loading: true }] : root.model.categories
                    header: Column {
                        width: categories.width
                        spacing: Theme.spacing.s
                        Text {
                            objectName: "noCategories"
                            visible: !root.model.categoriesLoading && root.model.categories.length === 0
                            width: parent.width
                            topPadding: Theme.spacing.xl
                            horizontalAlignment: Text.AlignHCenter
                            text: Texts.app.contentPage.noCategoriesAvailable
                            color: Theme.textAlpha
                            font: Theme.bodyMedium.font
                        }
                    }
                    footer: Item { width: 1; height: Theme.spacing.xl }
                    delegate: CategorySection {
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        section: modelData
                        skeleton: modelData.loading === true
                        onOpened: category => root.model.openCategory(index, category)
                    }
                }
            }
        }
    }
}
