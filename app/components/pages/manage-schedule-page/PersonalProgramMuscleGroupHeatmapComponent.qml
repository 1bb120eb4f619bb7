import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// Where the planned sets of the program's abilities land on the body, for the whole program or one phase,
// in all or per week; a tapped muscle group opens the sheet of the exercises that feed it. Takes no space
// while there is nothing to show.
MyCard {
    id: root
    required property ProgramVolumeViewModel model
    /// Rounds the corners only inside a width-constrained responsive column.
    property bool responsiveCorners: false
    property ExerciseViewActions actions: null
    // The sheet is made on the first tapped group: most openings of the card never show it.
    property MuscleGroupSheet sheet: null
    /// The width the card is about to be given. The map's height follows the width, and a layout drops a
    /// size change that a child makes while it arranges, so a layout that knows the width beforehand passes it.
    property real availableWidth: root.width

    visible: root.model.hasVolume
    responsiveRadius: root.responsiveCorners
    implicitHeight: visible ? column.implicitHeight : 0

    Column {
        id: column
        width: root.availableWidth
        padding: 16
        spacing: 8

        CardHeading {
            objectName: "heatmapTitle"
            width: column.width - 32
            title: Texts.app.programVolumePreview.title
            subtitle: Texts.app.programVolumePreview.subtitle
            titleFont: Theme.titleLarge.font
        }
        InteractiveAnatomyView {
            objectName: "programMuscleMap"
            width: Math.min(column.width - 32, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            anatomyState: root.model.anatomyState
        }
        ProgramVolumeDropDowns {
            availableWidth: column.width - 32
            model: root.model
        }
    }

    Component {
        id: sheetComponent
        MuscleGroupSheet {
            objectName: "programMuscleGroupSheet"
            look: root.model.sheet
            actions: root.actions
            onClosed: root.model.sheetClosed()
        }
    }

    Connections {
        target: root.model
        function onSheetRequested() {
            if (!root.sheet)
                root.sheet = sheetComponent.createObject(root)
            root.sheet.open()
        }
    }
}
