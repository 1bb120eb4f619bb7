import QtQuick
import QtQuick.Controls
import Movara.Router
import Movara.Shared
import Movara.Texts

// A swap route opened without the exercise a running workout hands it (a restored stack, a link): there is
// nothing to choose from, so the page says where the swap starts and leads back.
Rectangle {
    id: root
    required property RoutedPage routedPage
    readonly property StackRouter navigator: root.routedPage.navigator

    objectName: "workoutSwapNotOpenPage"
    color: Theme.background00

    Text {
        objectName: "swapNotOpenTitle"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.l }
        horizontalAlignment: Text.AlignHCenter
        text: Texts.workout.belowExerciseOptions.swapExercise
        font: Theme.titleMedium.font
        color: Theme.text
    }

    EmptyStateWidget {
        objectName: "swapNotOpenMessage"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        iconName: "swap_horiz"
        message: Texts.app.swapSupersetExercisePage.noExerciseOpen
        action: KitFilledButton {
            objectName: "swapNotOpenBack"
            text: Texts.app.general.goBack
            // Opened first, the page has nothing under it: home is where a workout starts from.
            onClicked: root.navigator.depth > 1 ? root.navigator.pop() : root.navigator.navigate("/home")
        }
    }
}
