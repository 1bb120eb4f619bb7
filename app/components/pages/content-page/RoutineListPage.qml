import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentCards
import Movara.ContentPage

// The routine ("workout") catalogue: the paged server list with the relational back end, else the
// client-side content list with its search bar, filter page, the workout generator's card while the
// generator is switched on, and the call to create a routine.
Page {
    id: root
    required property RoutineListPageViewModel model

    background: Rectangle { color: Theme.background00 }

    Loader {
        objectName: "pagedForm"
        anchors.fill: parent
        active: root.model.isRelational
        sourceComponent: RoutineListDataConnectPage {
            model: root.model.paged
            wrapperFor: routine => root.model.wrapperFor(routine)
        }
    }

    ContentListPageBody {
        objectName: "documentForm"
        anchors.fill: parent
        visible: !root.model.isRelational
        enabled: visible
        pageModel: root.model
        pickerMode: root.model.pickerMode
        wrapperFor: routine => root.model.wrapperFor(routine)
        onRoutineSelected: routine => root.model.selectRoutine(routine)
        headerRows: Component {
            Column {
                spacing: Theme.spacing.s
                Item { width: 1; height: Theme.spacing.s }
                Loader {
                    objectName: "workoutGeneratorSlot"
                    width: parent ? parent.width : 0
                    active: root.model.showWorkoutGenerator
                    visible: active
                    sourceComponent: WorkoutGeneratorCta { model: root.model.workoutGenerator }
                }
                AddRoutineHorizontal {
                    objectName: "addRoutine"
                    width: parent ? parent.width : 0
                    visible: root.model.showAddRoutine
                }
            }
        }
    }
}
