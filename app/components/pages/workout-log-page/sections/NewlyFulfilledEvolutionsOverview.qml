import QtQuick
import Movara.Shared
import Movara.WorkoutLogSections

// The evolutions of the program that this workout made fulfilled, in the program's list of updates.
Item {
    id: root
    required property NewlyFulfilledEvolutionsOverviewModel model

    implicitWidth: 400
    implicitHeight: root.model.isEmpty ? 0 : list.implicitHeight
    visible: !root.model.isEmpty

    FulfilledExerciseEvolutionsListNew {
        id: list
        objectName: "fulfilledEvolutionsList"
        width: root.width
        model: root.model.list
        leftSpacing: 8
        topSpacing: 8
        rightSpacing: 8
    }
}
