import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.CoachDashboard
import Movara.CreateRoutinePage

// The library beside a wide exercise list: "Exercise Library" and "Exercise Templates" as two tabs, or
// the preset library alone where templates are off. Its rows drag into the list.
Item {
    id: root
    required property ExerciseLibraryPanelViewModel model

    TabBar {
        id: tabs
        objectName: "libraryTabs"
        visible: root.model.tabTitles.length > 0
        width: root.width
        Repeater {
            model: root.model.tabTitles
            delegate: TabButton {
                required property string modelData
                required property int index
                objectName: "libraryTab:" + index
                text: modelData
            }
        }
    }

    StackLayout {
        anchors { left: parent.left; right: parent.right; top: tabs.visible ? tabs.bottom : parent.top; bottom: parent.bottom }
        currentIndex: tabs.currentIndex
        PresetsTabLazy {
            objectName: "libraryPresets"
            tab: root.model.presets
        }
        Loader {
            objectName: "libraryTemplates"
            active: root.model.templates !== null
            sourceComponent: ExercisesTemplateTabLazy { tab: root.model.templates }
        }
    }
}
