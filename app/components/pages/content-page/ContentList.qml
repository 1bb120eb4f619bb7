import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ContentPage

// The client-side content list: the header rows, then one card per filtered item (or the no-content text
// when the catalogue itself is empty), then a small gap. Routine cards may be wrapped by the owner; program
// cards open their program.
ListView {
    id: root
    required property ContentListModel listModel
    // Rows placed above the items: search-independent calls to action and spacers.
    property Component headerRows: null
    property bool pickerMode: false
    // The view to show in place of a routine's card; null keeps the card.
    property var wrapperFor: function (routine) { return null }

    signal routineSelected(var routine)

    clip: true
    spacing: Theme.spacing.s
    model: root.listModel
    header: Column {
        width: root.width
        Loader {
            width: parent.width
            active: root.headerRows !== null
            sourceComponent: root.headerRows
        }
        Item {
            objectName: "noContent"
            visible: root.listModel.isCatalogEmpty
            width: parent.width
            height: visible ? 300 : 0
            Text {
                anchors.centerIn: parent
                text: Texts.app.contentPage.noContentAvailable
                color: Theme.text
                font: Theme.titleMedium.font
            }
        }
    }
    footer: Item { width: root.width; height: Theme.spacing.s }

    delegate: WrappableRoutineRow {
        id: row
        required property string kind
        required property string itemId
        required property routineRecord routine
        required property programRecord program

        width: ListView.view.width
        rowRoutine: row.routine
        wrapper: row.kind === "routine" ? root.wrapperFor(row.routine) : null
        plainCard: row.kind === "program" ? programCard : routineCard

        Component {
            id: routineCard
            RoutinePreviewItemHorizontal {
                objectName: "contentRoutine_" + row.itemId
                routine: row.routine
                isCoachView: root.listModel.showCoachDetails
                opensPage: !root.pickerMode
                onTapped: routine => { if (root.pickerMode) root.routineSelected(routine) }
            }
        }
        Component {
            id: programCard
            ProgramPreviewCardNew {
                objectName: "contentProgram_" + row.itemId
                program: row.program
            }
        }
    }
}
