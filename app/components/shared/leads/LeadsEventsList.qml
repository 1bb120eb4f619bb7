import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The administrator's day-by-day review of leads: the filters, the distribution of the latest events as a
// bar chart, the leads, and the button that loads one day more.
Column {
    id: root
    required property LeadsEventsListViewModel model
    /// The tallest the card of leads grows before it scrolls its rows.
    property real maxRowsHeight: 640

    objectName: "leadsEventsList"
    spacing: 8

    Item {
        width: root.width
        height: header.implicitHeight
        Column {
            id: header
            Text { text: Texts.coaching.leadsEvents.title; font: Theme.titleMedium.font; color: Theme.text }
            Text { objectName: "leadsHeaderText"; text: root.model.headerText; font: Theme.bodySmall.font; color: Theme.textAlpha }
        }
        ToolButton {
            objectName: "leadsRefresh"
            anchors.right: parent.right
            ToolTip.text: Texts.coaching.leadsEvents.refresh
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "refresh"; size: 20; color: Theme.text }
            onClicked: root.model.refresh()
        }
    }
    Flow {
        width: root.width
        spacing: 8
        Button {
            id: typeButton
            objectName: "leadsEventFilter"
            flat: true
            text: root.model.filterButtonText + " ▾"
            onClicked: typeMenu.active = true
            // The menu and its check boxes are made when it opens and dropped when it closes: closed, they
            // would be made with the list and made again at every change of the filters.
            Loader {
                id: typeMenu
                objectName: "leadsTypeMenu"
                active: false
                sourceComponent: Item {
                    KitMenu {
                        id: menu
                        parent: typeButton
                        Component.onCompleted: menu.popup()
                        onClosed: typeMenu.active = false
                        Repeater {
                            model: root.model.eventTypeOptions
                            delegate: CheckBox {
                                required property var modelData
                                objectName: "leadsType_" + modelData.type
                                text: modelData.type
                                checked: modelData.checked
                                onToggled: root.model.toggleEventType(modelData.type)
                            }
                        }
                        MenuSeparator {}
                        MenuItem {
                            objectName: "leadsClearTypes"
                            text: Texts.coaching.leadsEvents.clearAll
                            onTriggered: root.model.clearEventTypes()
                        }
                    }
                }
            }
        }
        KitComboBox {
            objectName: "leadsReadFilter"
            model: [Texts.coaching.leadsEvents.all, Texts.coaching.leadsEvents.unread, Texts.coaching.leadsEvents.read]
            currentIndex: root.model.readFilterIndex
            onActivated: (index) => root.model.readFilterIndex = index
        }
        KitComboBox {
            objectName: "leadsTerminatedFilter"
            model: [Texts.coaching.leadsEvents.all, Texts.coaching.leadsEvents.active, Texts.coaching.leadsEvents.terminated]
            currentIndex: root.model.terminatedFilterIndex
            onActivated: (index) => root.model.terminatedFilterIndex = index
        }
        CheckBox {
            objectName: "leadsOlderFilter"
            text: Texts.coaching.leadsEvents.olderOneHour
            checked: root.model.olderThanOneHour
            onToggled: root.model.olderThanOneHour = checked
        }
    }
    Column {
        objectName: "leadsChart"
        visible: root.model.showsChart
        width: root.width
        spacing: 4
        Text { text: Texts.coaching.leadsEvents.chartTitle; font: Theme.labelMedium.font; color: Theme.text }
        Item {
            width: parent.width
            height: 150
            readonly property real axisTop: root.model.chartMax * 1.2
            Repeater {
                model: 5
                delegate: Rectangle {
                    required property int index
                    x: 30
                    width: parent.width - 30
                    height: 1
                    y: 110 - 110 * (index * root.model.chartMax / 4) / Math.max(1, parent.axisTop)
                    color: Qt.alpha(Theme.textAlpha, 0.1)
                }
            }
            Text { x: 0; y: 104; text: "0"; font.pixelSize: 10; color: Theme.textAlpha }
            Text {
                x: 0
                y: 110 - 110 * root.model.chartMax / Math.max(1, parent.axisTop) - 6
                text: root.model.chartMax
                font.pixelSize: 10
                color: Theme.textAlpha
            }
            Row {
                x: 40
                spacing: 24
                Repeater {
                    model: root.model.chartBars
                    delegate: Item {
                        id: bar
                        required property var modelData
                        objectName: "leadsBar_" + modelData.key
                        width: 20
                        height: 150
                        Rectangle {
                            y: 110 - height
                            width: 20
                            height: 110 * bar.modelData.count / Math.max(1, root.model.chartMax * 1.2)
                            radius: 4
                            color: bar.modelData.color
                            Behavior on height { NumberAnimation { duration: 150 } }
                            ToolTip.text: bar.modelData.key + "\n" + bar.modelData.count
                            ToolTip.visible: barHover.hovered
                            HoverHandler { id: barHover }
                        }
                        Text {
                            y: 116
                            text: bar.modelData.label
                            rotation: -28.6
                            transformOrigin: Item.TopLeft
                            font.pixelSize: 10
                            color: Theme.textAlpha
                        }
                    }
                }
            }
        }
    }
    Item {
        width: root.width
        height: 100
        visible: root.model.isLoading
        BusyIndicator { anchors.centerIn: parent; running: parent.visible }
    }
    Text {
        objectName: "leadsError"
        visible: root.model.errorText.length > 0
        text: Texts.coaching.leadsEvents.error(root.model.errorText)
        textFormat: Text.PlainText
        color: "#F44336"
    }
    Text {
        objectName: "leadsEmpty"
        visible: root.model.emptyText.length > 0
        text: root.model.emptyText
        font: Theme.bodyMedium.font
        color: Theme.textAlpha
    }
    MyCard {
        visible: leadRows.count > 0
        width: root.width
        height: leadRows.height
        ListView {
            id: leadRows
            objectName: "leadRows"
            width: parent.width
            // Only the rows in view are made, as a day can bring thousands of leads: past the given height the
            // card scrolls its rows.
            height: Math.min(contentHeight, root.maxRowsHeight)
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: root.model.rows
            delegate: Column {
                required property QtObject lead
                required property int index
                width: ListView.view.width
                // A Column knows its height only once laid out; until then the list would take each new row for
                // an empty one and go on making rows, every lead of the day.
                height: Math.max(implicitHeight, 48)
                Rectangle { visible: index > 0; width: parent.width; height: 1; color: Qt.alpha(Theme.foreground, 0.5) }
                LeadListItem { width: parent.width; model: lead }
            }
        }
    }
    Item {
        width: root.width
        height: 48
        BusyIndicator { anchors.centerIn: parent; visible: root.model.isLoadingMore; running: visible; width: 24; height: 24 }
        Button {
            objectName: "leadsLoadPrevious"
            anchors.centerIn: parent
            visible: !root.model.isLoadingMore
            flat: true
            text: root.model.loadPreviousText
            onClicked: root.model.loadPreviousDay()
        }
    }
}
