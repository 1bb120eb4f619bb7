import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The cached exercise templates of the document back end; "New Exercise Preset" and the empty state's
// button open the create menu.
GenericListView {
    id: root
    required property ExercisesTemplateTabRefactoredViewModel tab

    objectName: "templatesCachedTab"
    model: root.tab.list
    emptyIcon: "fitness_center"
    headerAction: Component {
        KitFilledButton {
            objectName: "newTemplateButton"
            iconName: "add"
            text: root.tab.texts.create
            onClicked: root.tab.openCreateMenu()
        }
    }
    emptyAction: Component {
        KitFilledButton {
            objectName: "createFirstTemplateButton"
            iconName: "add"
            text: root.tab.texts.createFirst
            onClicked: root.tab.openCreateMenu()
        }
    }
}
