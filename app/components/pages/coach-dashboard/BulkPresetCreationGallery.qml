import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The bulk creation page over sample tasks, for the page preview (--click a button's name): empty, seven
// tasks in the middle of a run, and the task dialog of a finished one.
Rectangle {
    id: root
    color: Theme.background00

    BulkPresetCreationGalleryState { id: gallery }

    Row {
        id: buttons
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing.xs }
        Button { objectName: "galleryMidRun"; text: "Mid-run"; onClicked: gallery.showMidRun() }
        Button {
            objectName: "galleryDialog"
            text: "Dialog"
            onClicked: { gallery.showMidRun(); page.openDialog(gallery.page.editTaskDialog(1)) }
        }
    }
    BulkPresetAiCreationPage {
        id: page
        anchors { left: parent.left; right: parent.right; top: buttons.bottom; bottom: parent.bottom }
        model: gallery.page
    }
}
