import QtQuick
import Movara.Shared
import Movara.ManageSchedulePage

// The routine library beside the schedule editor, whose routines are dragged onto days.
Item {
    id: root
    objectName: "routineLibraryPanel"
    required property EditScheduleViewModel model

    Loader {
        id: loader
        objectName: "routineLibrary"
        anchors.fill: parent
        readonly property url page: root.model.libraryPage
        onPageChanged: loader.open()
        Component.onCompleted: loader.open()
        // The routine list builds its rows once: they are wrapped into drag sources before it loads.
        function open() {
            if (loader.page.toString() === "" || loader.item)
                return
            if (root.model.libraryWrapsRows)
                root.model.library.routineItemWrapper = routine => routineRow
            loader.setSource(loader.page, { model: root.model.library })
        }
    }
    Component {
        id: routineRow
        LibraryRoutineRow {}
    }
}
