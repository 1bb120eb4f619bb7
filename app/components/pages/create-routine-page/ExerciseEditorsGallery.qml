import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CreateRoutinePage

// A debug page of the editable exercise list over a sample routine with its add-exercise menu; the
// buttons open the editors of one exercise as the list opens them, and show a drag over a card.
Rectangle {
    id: root
    color: Theme.background00

    ExerciseEditorsGalleryState { id: fixture; windowWidth: root.width }
    Component.onCompleted: fixture.expandGroups()

    Row {
        id: actions
        x: 16
        y: 8
        spacing: 8
        GalleryButton { objectName: "expandGroups"; text: "Open groups"; onClicked: fixture.expandGroups() }
        GalleryButton { objectName: "openBaseEditor"; text: "Base editor"; onClicked: fixture.openBaseEditor() }
        GalleryButton { objectName: "openSupersetEditor"; text: "Superset editor"; onClicked: fixture.openSupersetEditor() }
        GalleryButton { objectName: "openAlternativesEditor"; text: "Alternatives editor"; onClicked: fixture.openAlternativesEditor() }
        GalleryButton { objectName: "openMenu"; text: "Add menu"; onClicked: fixture.menu.openMenu() }
        GalleryButton { objectName: "openTemplatePicker"; text: "Template picker"; onClicked: fixture.menu.select("select_template") }
        GalleryButton { objectName: "openSavedPicker"; text: "Saved exercise picker"; onClicked: fixture.menu.select("select_from_presets") }
        GalleryButton {
            objectName: "showMergeDrag"
            text: "Drag over a card"
            // The list makes its rows when it is first laid out: the drag waits for them.
            onClicked: dragTimer.start()
        }
    }
    Timer {
        id: dragTimer
        interval: 400
        onTriggered: form.list.previewDrag("item:1", "item:0")
    }

    CreateRoutineExerciseForm {
        id: form
        objectName: "exerciseForm"
        anchors { left: parent.left; right: parent.right; top: actions.bottom; bottom: parent.bottom; topMargin: 8 }
        model: fixture.list
        libraryPanel: Component { ExerciseLibraryPanel { model: fixture.library } }
    }

    AddExercisePopupButton {
        objectName: "galleryAddButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        model: fixture.menu
    }

    DialogLayer {
        anchors.fill: parent
        stack: fixture.dialogs
    }
}
