import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.SelectionViews

// The equipment presets on their own, with the editor page and the delete question in place.
Rectangle {
    id: root
    width: 800
    height: 900
    color: Theme.background00
    // Outside the App's window the Material colours are the gallery's own to set.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    Material.background: Theme.background00
    Material.foreground: Theme.text

    EquipmentPresetsGalleryViewModel { id: gallery }

    Flickable {
        anchors.fill: parent
        visible: gallery.editor === null
        contentHeight: selection.implicitHeight + 48
        EquipmentPresetSelection {
            id: selection
            x: 24
            y: 24
            width: root.width - 48
            model: gallery.selection
        }
    }
    Loader {
        anchors.fill: parent
        active: gallery.editor !== null
        sourceComponent: EditEquipmentPresetPage { model: gallery.editor }
    }
    SnackbarLayer { host: gallery.snackbars }
    Rectangle {
        objectName: "deleteQuestion"
        visible: gallery.question.length > 0
        anchors.centerIn: parent
        width: 420
        height: 140
        radius: 16
        color: Theme.foreground
        Text { objectName: "deleteQuestionText"; x: 16; y: 16; width: parent.width - 32; wrapMode: Text.Wrap; text: gallery.question; color: Theme.text }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
            Button { objectName: "cancelDelete"; flat: true; text: Texts.app.general.cancel; onClicked: gallery.answer(false) }
            Button { objectName: "confirmDelete"; flat: true; text: Texts.app.general.confirm; onClicked: gallery.answer(true) }
        }
    }
}
