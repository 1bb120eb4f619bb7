import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// A warm-up block as an exercise card: opened, the media of the member picked below, the link to the
// program's warm-up choices, and the list of its members; the swap among its alternative blocks stands in
// the card's header.
Item {
    id: root
    required property var exercise
    property bool isExpanded: false
    property RoutinePageViewModel pageModel: null
    property var alternativesGroup: undefined
    // A control of the caller's in the header: at its end while closed, in the action place while open.
    property Component headerSwitch: null

    signal tapped()

    implicitHeight: card.implicitHeight

    WarmupExercisePreviewState {
        id: warmupState
        exercise: root.exercise
    }

    ExerciseCard {
        id: card
        width: root.width
        exercise: root.exercise
        alternativesGroup: root.alternativesGroup
        expanded: root.isExpanded
        onTapped: root.tapped()
        trailing: root.headerSwitch !== null ? (root.isExpanded ? null : root.headerSwitch)
                  : root.pageModel !== null && root.pageModel.canSwapSuperset(root.exercise) ? swapButton : null
        actions: root.headerSwitch !== null && root.isExpanded ? root.headerSwitch : null
        body: preview
    }
    Component {
        id: swapButton
        RoundButton {
            objectName: "warmupSwap"
            flat: true
            contentItem: MaterialIcon { name: "swap_vert"; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
            onClicked: root.pageModel.openSupersetSwap(root.exercise)
        }
    }
    Component {
        id: preview
        WarmupExercisePreviewBody {
            width: card.width
            previewState: warmupState
            pageModel: root.pageModel
            block: root.exercise
        }
    }
}
