import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PresetListPage

// What the library shows when no preset was found: the search text, and with active filters the way out.
Column {
    id: root
    required property ExercisePresetListPageViewModel model

    objectName: "noPresets"
    topPadding: Theme.spacing.xl
    spacing: Theme.spacing.m

    MaterialIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "search_off"
        size: 64
        color: Theme.textAlpha
    }
    Text {
        objectName: "noPresetsText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.model.emptyText
        color: Theme.text
        font: Theme.bodyMedium.font
    }
    Text {
        objectName: "tryAdjustingFilters"
        visible: root.model.hasActiveFilters
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.app.exerciseLibrary.tryAdjustingFilters
        color: Theme.textAlpha
        font: Theme.bodySmall.font
    }
    Button {
        objectName: "clearFilters"
        visible: root.model.hasActiveFilters
        anchors.horizontalCenter: parent.horizontalCenter
        flat: true
        icon.source: ""
        text: Texts.app.general.clear + " " + Texts.app.general.filters
        onClicked: root.model.clearFilters()
    }
}
