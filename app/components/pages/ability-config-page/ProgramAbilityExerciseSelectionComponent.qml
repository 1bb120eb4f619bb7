import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The exercises one phase of a program ability offers, each followed by a divider, the chosen ones on the
// accent background; the ones added from the library carry a button that removes them again.
ExerciseOptionList {
    id: root
    objectName: "programOptions"
    required property ProgramAbilityExerciseSelectionViewModel model

    selection: root.model
    theme: Theme
    roundedPicture: Component {
        ConfigCardFrame {
            id: framed
            required property ExerciseOptionFace face
            MyCachedNetworkImage { anchors.fill: parent; url: framed.face.image }
        }
    }
    // Made only for a row that can go: a raised button costs a shadow of its own, and most rows offer none.
    // It stands at the right 8 after the row, centred on the row's height above the divider on whole pixels.
    removeButton: Component {
        RoundButton {
            id: remove
            required property ExerciseOptionFace face
            objectName: "removeOption_" + remove.face.row
            x: remove.face.width - remove.width
            y: Math.round((remove.face.height - 1 - remove.height) / 2)
            flat: false
            Material.background: Theme.primaryAccentLight
            icon.source: ""
            contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.text }
            onClicked: root.model.removeManualOption(remove.face.row)
        }
    }
    // Made only where the library is offered. The flat button's look is drawn where the button lays out its
    // content within its padding (12 above and under, 8 beside), and the button itself is made the first time
    // the place is pointed at, focused or pressed: the library is seldom opened.
    library: Component {
        FirstUsePlace {
            id: library
            objectName: "addExerciseFromLibrary"
            implicitWidth: libraryLook.implicitWidth + 16
            implicitHeight: Math.max(library.Material.buttonHeight + 12, libraryLook.implicitHeight + 24)
            name: Texts.program.programAbilityComponent.addExerciseFromLibrary
            control: Button {
                flat: true
                Material.foreground: Theme.primaryAccent
                icon.source: ""
                contentItem: AddFromLibraryLabel { text: library.name }
                onClicked: library.clicked()
            }
            onClicked: root.model.openExerciseLibrary()

            AddFromLibraryLabel {
                id: libraryLook
                x: 8
                y: 12
                height: library.height - 24
                text: library.name
            }
        }
    }
}
