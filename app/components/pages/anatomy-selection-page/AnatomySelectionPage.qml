import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.AnatomySelectionPage

// Tries the muscle-group selector on four lists of its own and shows them on the static figures, male or
// female.
Page {
    id: root
    property AnatomySelectionPageModel model: AnatomySelectionPageModel {}

    // The controls take their ink from the running theme, not from the style's light default.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    Material.foreground: Theme.text

    background: Rectangle { color: Theme.background00 }
    header: ToolBar {
        Material.background: Theme.background00
        Label {
            objectName: "anatomySelectionTitle"
            anchors.centerIn: parent
            text: Texts.app.anatomySelection.title
            font: Theme.titleLarge.font
            color: Theme.text
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight + 32
        clip: true
        Column {
            id: body
            x: 16
            y: 16
            width: parent.width - 32

            CheckBox {
                objectName: "useFemaleAssets"
                text: Texts.app.anatomySelection.useFemaleAssets
                checked: root.model.female
                onToggled: root.model.female = checked
            }
            AnatomyView {
                objectName: "selectionAnatomyView"
                width: parent.width
                femaleOverride: root.model.female
                primaryMuscleGroups: root.model.primaryMuscleGroups
                secondaryMuscleGroups: root.model.secondaryMuscleGroups
                primaryStretchedMuscleGroups: root.model.primaryStretchedMuscleGroups
                secondaryStretchedMuscleGroups: root.model.secondaryStretchedMuscleGroups
            }
            Item { width: 1; height: 50 }
            AnatomyDetailView {
                objectName: "selectionDetailView"
                width: parent.width
                cardWidth: 200
                cardHeight: 200
                wrap: true
                femaleOverride: root.model.female
                cardColor: Theme.foreground
                primaryMuscleGroups: root.model.primaryMuscleGroups
                secondaryMuscleGroups: root.model.secondaryMuscleGroups
                primaryStretchedMuscleGroups: root.model.primaryStretchedMuscleGroups
                secondaryStretchedMuscleGroups: root.model.secondaryStretchedMuscleGroups
            }
        }
    }

    footer: Item {
        implicitHeight: select.implicitHeight + 16
        KitFilledButton {
            id: select
            objectName: "selectMuscleGroups"
            anchors.fill: parent
            anchors.margins: 8
            text: Texts.app.anatomySelection.selectMuscleGroups
            onClicked: {
                root.model.openSelector()
                sheet.open()
            }
        }
    }

    MuscleGroupSelectorSheet {
        id: sheet
        objectName: "muscleGroupSelectorSheet"
        selector: root.model.selector
        onClosed: root.model.selectorClosed()
    }
}
