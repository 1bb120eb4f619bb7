import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ManageSchedulePage

// The overflow menu of the schedule pages: resetting a personal program through the questionnaire, and
// deleting the schedule. The entries are read from the page each time the menu opens.
ToolButton {
    id: root
    objectName: "scheduleOptionsMenuButton"
    required property SchedulePageViewModel model

    contentItem: MaterialIcon { name: "more_vert"; size: Theme.sizes.iconMedium; color: Theme.text }
    onClicked: {
        const shown = menu.made()
        shown.entries = root.model.menuEntries
        shown.open()
    }

    // Made on the first tap: most visits of a schedule never open its menu.
    OnDemandPopup {
        id: menu
        sourceComponent: KitMenu {
            id: options
            property var entries: []
            objectName: "scheduleOptionsMenu"
            y: root.height
            Repeater {
                model: options.entries
                delegate: MenuItem {
                    id: entry
                    required property var modelData
                    objectName: "scheduleOption_" + entry.modelData.key
                    height: 48
                    contentItem: Row {
                        spacing: 8
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: entry.modelData.icon
                            size: Theme.sizes.iconMedium
                            color: entry.modelData.destructive ? Theme.error : Theme.text
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.text
                            font: Theme.bodyMedium.font
                            color: entry.modelData.destructive ? Theme.error : Theme.text
                        }
                    }
                    onTriggered: root.model.menuAction(entry.modelData.key)
                }
            }
        }
    }
}
