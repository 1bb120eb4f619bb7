import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.PrescriptionEditor

// The prescription editor for the gallery: the page of a saved prescription beside an exercise's form with
// the prescription selector.
Rectangle {
    id: root
    objectName: "prescriptionEditorGallery"
    readonly property PrescriptionEditorGalleryViewModel gallery: PrescriptionEditorGalleryViewModel {}

    color: Theme.background00

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.s
            GalleryButton { objectName: "showPlain"; text: "Prescription"; onClicked: root.gallery.showPlain() }
            GalleryButton { objectName: "showSetSpecificEmom"; text: "Per-set values and EMOM"; onClicked: root.gallery.showSetSpecificEmom() }
            GalleryButton { objectName: "showExerciseForm"; text: "Exercise form"; onClicked: pages.currentIndex = 1 - pages.currentIndex }
        }
        StackLayout {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            Loader {
                objectName: "galleryPage"
                sourceComponent: EditPrescriptionPage { model: root.gallery.page }
                active: root.gallery.page !== null
                Connections {
                    target: root.gallery
                    function onPageChanged() { pages.currentIndex = 0 }
                }
            }
            Flickable {
                contentHeight: form.implicitHeight + 2 * Theme.spacing.l
                clip: true
                ResponsiveContainer {
                    width: parent.width
                    height: form.implicitHeight
                    y: Theme.spacing.m
                    EditPrescriptionNewComponent { id: form; model: root.gallery.exerciseForm }
                }
            }
        }
    }
    SnackbarLayer { host: root.gallery.snackbars }
}
