import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// "Describe Workout": a text and an optional image from which the workout assistant builds a workout.
KitPageDialog {
    id: root

    signal confirmed(string text, SingleFileInputViewModel image)

    SingleFileInputViewModel { id: image; allowVideo: false; allowYoutube: false }

    objectName: "transcribeWorkoutDialog"
    width: parent ? Math.min(500, parent.width - 48) : 500
    // It opens near the top: the description it asks for grows downwards as it is typed.
    anchors.centerIn: undefined
    x: parent ? (parent.width - width) / 2 : 0
    y: 40
    title: Texts.app.homePageStart.transcribeDialogTitle
    onOpened: { description.text = ""; image.remove(); description.forceActiveFocus() }

    ColumnLayout {
        width: parent.width
        spacing: 12
        TextArea {
            id: description
            objectName: "transcribeDescription"
            Layout.fillWidth: true
            placeholderText: Texts.app.homePageStart.transcribeDialogHint
            wrapMode: TextArea.Wrap
        }
        SingleFileInput {
            objectName: "transcribeImage"
            Layout.fillWidth: true
            model: image
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "transcribeCancel"
                flat: true
                text: Texts.app.general.cancel
                onClicked: root.reject()
            }
            KitFilledButton {
                objectName: "transcribeCreate"
                text: Texts.app.general.create
                onClicked: { root.accept(); root.confirmed(description.text, image) }
            }
        }
    }
}
