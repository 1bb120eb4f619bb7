import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentCards
import Movara.Knowledge

// The name, description and compact exercise information beside or under the preset's media.
ColumnLayout {
    id: root
    required property PresetPageViewModel page
    property bool wrapMuscles: true

    spacing: Theme.spacing.s

    PageTitle {
        objectName: "presetName"
        Layout.fillWidth: true
        title: root.page.title
        leftPadding: 0
    }
    MyMarkdownText {
        objectName: "presetDescription"
        visible: root.page.description.length > 0
        Layout.fillWidth: true
        text: root.page.description
    }
    AnatomyDetailView {
        objectName: "presetMuscles"
        visible: root.page.hasMuscles
        Layout.fillWidth: true
        cardWidth: 80
        cardHeight: 80
        wrap: root.wrapMuscles
        primaryMuscleGroups: root.page.muscleGroups
        secondaryMuscleGroups: root.page.secondaryMuscleGroups
        primaryStretchedMuscleGroups: root.page.primaryStretchedMuscleGroups
        secondaryStretchedMuscleGroups: root.page.secondaryStretchedMuscleGroups
    }
    PresetEquipmentPreviewWrap {
        Layout.fillWidth: true
        preset: root.page.record
    }
    Text {
        objectName: "presetAbilitiesLabel"
        visible: root.page.abilities.length > 0
        text: root.page.texts.abilities
        color: Theme.mutedText
        font.pixelSize: 16
    }
    Repeater {
        model: root.page.abilities
        delegate: Text {
            required property string modelData
            text: modelData
            color: Theme.text
            font.pixelSize: 18
        }
    }
}
