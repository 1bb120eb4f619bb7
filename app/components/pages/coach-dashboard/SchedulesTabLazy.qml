import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The organisation's programs as a paged table with the "Only Templates" chip, and for administrators the
// "Missing Embedding" chip.
DataConnectLazyListView {
    id: root
    required property SchedulesTabLazyViewModel tab

    objectName: "schedulesTabLazy"
    model: root.tab.list
    actions: root.tab.isSelectionDialog ? null : createAction
    toolbarLeading: filterChips

    Component {
        id: createAction
        ResponsiveFilledButton {
            objectName: "createScheduleButton"
            icon: "add"
            label: Texts.coaching.schedules.create
            availableWidth: root.width
            onPressed: root.tab.createSchedule()
        }
    }
    Component {
        id: filterChips
        Row {
            spacing: 8
            CheckBox {
                objectName: "onlyTemplatesChip"
                text: Texts.coaching.schedules.onlyTemplates
                checked: root.tab.showTemplatesOnly
                onToggled: root.tab.setShowTemplatesOnly(checked)
            }
            CheckBox {
                objectName: "missingEmbeddingChip"
                visible: root.tab.showsMissingEmbedding
                text: Texts.coaching.schedules.missingEmbedding
                checked: root.tab.missingEmbedding
                onToggled: root.tab.setMissingEmbedding(checked)
            }
        }
    }
}
