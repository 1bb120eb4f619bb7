import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The volume of the workout's cues: a continuous slider that writes while it is dragged.
MyCard {
    id: root
    required property WorkoutSettingsPageViewModel model

    implicitHeight: content.implicitHeight + 2 * Theme.spacing.m
    color: Theme.background10
    radius: 0

    Column {
        id: content
        x: Theme.spacing.l
        y: Theme.spacing.m
        width: parent.width - 2 * Theme.spacing.l
        spacing: 16
        Text {
            text: Texts.workout.settings.volume
            font.family: Theme.titleMedium.font.family
            font.weight: Theme.titleMedium.font.weight
            font.pixelSize: 14
            color: Theme.titleMedium.color
        }
        Slider {
            objectName: "volumeSlider"
            width: parent.width
            from: 0
            to: 1
            value: root.model.volume
            Accessible.name: Texts.workout.settings.volume
            onMoved: root.model.setVolume(value)
        }
    }
}
