import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The feed of client activities: the header with the type filter, then the rows in a flat card with "Load
// More" at the end. It takes the height of all its rows and scrolls with the page around it; as a list view
// does, it makes a row only once the row comes near the part of the page the user sees.
Column {
    id: root
    required property ClientActivitiesWidgetViewModel model
    // The band of the widget that the page shows, in the widget's own coordinates; unset, every row is made.
    property real shownFrom: -Infinity
    property real shownTo: Infinity
    // How far beyond the shown band rows are made ahead of the scroll, as a list view's cache.
    readonly property real rowsAhead: 320

    objectName: "clientActivitiesWidget"
    spacing: 0

    Item {
        width: root.width
        height: Math.max(heading.implicitHeight, filterChip.implicitHeight) + 16
        Text {
            id: heading
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.coaching.activities.title
            font: Theme.labelMedium.font
            color: Theme.text
        }
        Row {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 4
            Button {
                id: filterChip
                objectName: "activityFilterChip"
                flat: true
                icon.source: ""
                text: root.model.chipLabel
                onClicked: filterMenu.popup()
                OnDemandPopup {
                    id: filterMenu
                    sourceComponent: KitMenu {
                        objectName: "activityFilterMenu"
                        Repeater {
                            model: root.model.filterOptions
                            delegate: MenuItem {
                                required property var modelData
                                objectName: "activityFilter_" + modelData.value
                                height: 48
                                checkable: true
                                checked: modelData.checked
                                text: modelData.name
                                onTriggered: root.model.toggleActivityType(modelData.value)
                            }
                        }
                    }
                }
            }
            ToolButton {
                objectName: "activityFilterClear"
                visible: root.model.hasSelectedTypes
                contentItem: MaterialIcon { name: "close"; size: 18; color: Theme.text }
                onClicked: root.model.clearActivityTypes()
            }
        }
    }
    MyCard {
        id: card
        width: root.width
        height: list.implicitHeight
        Column {
            id: list
            width: parent.width
            Rectangle { width: parent.width; height: 1; color: Qt.alpha(Theme.foreground, 0.5) }
            Repeater {
                objectName: "activityRows"
                model: root.model
                delegate: Column {
                    id: row
                    required property int index
                    required property string sentence
                    required property string typeLabel
                    required property string icon
                    required property var typeColor
                    required property string age
                    required property string avatarUrl
                    required property bool showsAvatar
                    required property bool isPlaceholder
                    // From the row's place in the list rather than its y: a row is 72 pixels high with a rule above
                    // all but the first, and its y is laid out only after the rows are made, which would make every
                    // row at the top first.
                    readonly property real rowTop: card.y + (row.index > 0 ? 73 * row.index : 1)
                    width: list.width
                    Rectangle { visible: row.index > 0; width: parent.width; height: 1; color: Qt.alpha(Theme.foreground, 0.5) }
                    Loader {
                        width: parent.width
                        height: 72
                        // Not while the widget is hidden (a page still loading its client): its rows would be
                        // made where the page's blocks then push them away.
                        active: root.visible && row.rowTop < root.shownTo + root.rowsAhead
                                && row.rowTop + row.height > root.shownFrom - root.rowsAhead
                        sourceComponent: ClientActivityListItem {
                            sentence: row.sentence
                            typeLabel: row.typeLabel
                            icon: row.icon
                            typeColor: row.typeColor
                            age: row.age
                            avatarUrl: row.avatarUrl
                            showsAvatar: row.showsAvatar
                            isPlaceholder: row.isPlaceholder
                            onClicked: root.model.tapRow(row.index)
                        }
                    }
                }
            }
            Column {
                objectName: "activitiesEmpty"
                visible: root.model.showsEmpty
                width: parent.width
                topPadding: 50
                bottomPadding: 50
                spacing: 4
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    radius: 12
                    color: Qt.alpha(Theme.textAlpha, 0.1)
                    MaterialIcon { anchors.centerIn: parent; name: "history"; size: 24; color: Theme.textAlpha }
                }
                Item { width: 1; height: 8 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.coaching.activities.emptyTitle
                    font.family: Theme.titleSmall.font.family
                    font.pixelSize: Theme.titleSmall.font.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Texts.coaching.activities.emptyText
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                }
                Button {
                    objectName: "activitiesClearFilters"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.model.hasSelectedTypes
                    flat: true
                    text: Texts.coaching.activities.clearFilters
                    onClicked: root.model.clearActivityTypes()
                }
            }
            Item {
                visible: root.model.showsLoadMore
                width: parent.width
                height: visible ? 72 : 0
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: root.model.loadingMore
                    running: visible
                }
                Button {
                    objectName: "activitiesLoadMore"
                    anchors.centerIn: parent
                    visible: !root.model.loadingMore
                    text: Texts.coaching.activities.loadMore
                    icon.name: ""
                    onClicked: root.model.loadMore()
                }
            }
        }
    }
}
