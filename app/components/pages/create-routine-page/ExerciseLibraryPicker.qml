import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.CoachDashboard
import Movara.CreateRoutinePage

// The add-exercise menu's picker: a bar with the close button and the title over the template library or
// the saved exercises; a choice closes it.
Rectangle {
    id: root
    required property ExerciseLibraryPickerViewModel model

    color: Theme.background00
    radius: root.model.saved ? 24 : 0

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.s }
        height: 56
        ToolButton {
            objectName: "pickerClose"
            contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.close()
        }
        Text {
            objectName: "pickerTitle"
            Layout.fillWidth: true
            text: root.model.title
            color: Theme.text
            font: Theme.titleMedium.font
            elide: Text.ElideRight
        }
    }

    Loader {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: Theme.spacing.m }
        sourceComponent: root.model.templates ? templatesPage : savedPage
    }
    Component {
        id: templatesPage
        ExercisesTemplateTabLazy { tab: root.model.templates }
    }
    Component {
        id: savedPage
        ExercisesTab { tab: root.model.saved }
    }
}
