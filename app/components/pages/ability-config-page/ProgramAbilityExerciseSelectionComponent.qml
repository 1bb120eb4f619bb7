import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The exercises one phase of a program ability offers, each followed by a divider, the chosen ones on the
// accent background; the ones added from the library carry a button that removes them again.
ColumnLayout {
    id: root
    objectName: "programAbilityExerciseSelection"
    required property ProgramAbilityExerciseSelectionViewModel model

    spacing: 0
    // Rows not made yet stand in at their preview's height while every row takes it, in the look the rows
    // have in the theme.
    readonly property bool rowsStandIn: root.width > 0 && root.model.rowsTakePreviewHeight(root.width, Theme)

    Repeater {
        objectName: "programOptions"
        // Counted rather than listed, so that new rows (another choice, another ability's options in the same
        // view) show in the rows already made: each face reads its row of the selection itself.
        model: root.model.rowCount
        // A row is made with its card when it shows, or would show were its card at the list's top; one
        // further down is made when it is scrolled to, and stands in until then.
        delegate: ExerciseOptionFace {
            id: option
            required property int index
            objectName: "programOption_" + option.index
            Layout.fillWidth: true
            madeWhenShown: true
            standsIn: root.rowsStandIn
            selection: root.model
            row: option.index
            trailing: removeOption.active ? removeOption.width + Theme.spacing.s : 0
            theme: Theme
            onClicked: root.model.tap(option.index)
            // The row is one painted item; its picture and, on a row that can go, its button stand over it
            // where a row layout placed them: the preview 8 from the left, the button at the right 8 after
            // the row, each centred on the row's height above the divider on whole pixels. Both are made
            // only with the row, and the picture only for an option that has one: the face paints an empty
            // preview itself.
            Loader {
                x: Theme.spacing.s
                y: Math.round((option.height - 1 - 90) / 2)
                width: 90
                height: 90
                active: option.built && option.image.length > 0
                sourceComponent: ConfigCardFrame {
                    MyCachedNetworkImage { anchors.fill: parent; url: option.image }
                }
            }
            // Made only for a row that can go: a raised button costs a shadow of its own, and most rows
            // offer none.
            Loader {
                id: removeOption
                objectName: "removeOption_" + option.index
                x: option.width - removeOption.width
                y: Math.round((option.height - 1 - removeOption.height) / 2)
                active: option.built && option.removable
                visible: active
                sourceComponent: RoundButton {
                    flat: false
                    Material.background: Theme.primaryAccentLight
                    icon.source: ""
                    contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.text }
                    onClicked: root.model.removeManualOption(option.index)
                }
            }
        }
    }
    // Made only where the library is offered. The flat button's look is drawn where the button lays out its
    // content within its padding (12 above and under, 8 beside), and the button itself is made the first time
    // the place is pointed at, focused or pressed: the library is seldom opened.
    Loader {
        active: root.model.canOpenLibrary
        visible: active
        sourceComponent: FirstUsePlace {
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
