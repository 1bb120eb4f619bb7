import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The start button above the routine's adjustment options.
Column {
    id: root
    required property RoutinePageViewModel model
    spacing: Theme.spacing.s
    topPadding: Theme.spacing.m

    CtaButtonNew {
        objectName: "startWorkout"
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        label: Texts.routine.startWorkout
        tonal: true
        backgroundColor: Theme.secondaryAccent
        onPressed: root.model.start()
    }
    RoutineAdjustmentOptions {
        objectName: "adjustmentOptions"
        visible: root.model.showsAdjustmentOptions
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        model: root.model.adjustmentOptions
    }
}
