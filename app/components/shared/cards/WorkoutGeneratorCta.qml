import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The invitation to have a single workout generated outside any program, with the edition's texts; its
// button opens the workout generator.
MyCard {
    id: root
    required property WorkoutGeneratorCtaViewModel model

    objectName: "workoutGeneratorCta"
    elevation: 0
    margin: 0
    responsiveRadius: true
    implicitHeight: content.implicitHeight + 2 * 16

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: root.width - 2 * 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MaterialIcon {
                name: "auto_awesome"
                size: 20
                color: Theme.text
            }
            Text {
                objectName: "generatorTitle"
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.displayMedium.font
                color: Theme.displayMedium.color
                wrapMode: Text.Wrap
            }
        }
        Text {
            objectName: "generatorSubtitle"
            Layout.fillWidth: true
            text: root.model.subtitle
            font: Theme.bodyMedium.font
            color: Theme.bodyMedium.color
            wrapMode: Text.Wrap
        }
        KitFilledButton {
            objectName: "generatorButton"
            text: root.model.callToAction
            onClicked: root.model.open()
        }
    }
}
