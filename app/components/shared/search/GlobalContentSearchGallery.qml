import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The content search panel over sample content, for the page preview: --click "galleryPush" types "push",
// "galleryNew" types "new push".
Rectangle {
    id: root
    color: Qt.rgba(0, 0, 0, 0.4)

    GlobalContentSearchGalleryState { id: gallery }

    Row {
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing.xs }
        Button { objectName: "galleryPush"; text: "push"; onClicked: gallery.dialog.setQuery("push") }
        Button { objectName: "galleryNew"; text: "new push"; onClicked: gallery.dialog.setQuery("new push") }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 600
        height: dialog.implicitHeight
        radius: 12
        color: Theme.background10
        GlobalContentSearchDialog {
            id: dialog
            model: gallery.dialog
        }
    }
}
