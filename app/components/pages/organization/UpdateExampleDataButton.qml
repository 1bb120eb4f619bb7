import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// Imports example content into the organisation; while it runs the button waits behind a small spinner.
KitFilledButton {
    id: root
    required property UpdateExampleDataButtonViewModel model

    objectName: "updateExampleDataButton"
    tonal: true
    iconName: root.model.loading ? "" : "add"
    text: Texts.organization.settings.importButton
    enabled: !root.model.loading
    onClicked: root.model.showDataTypeSelectionDialog()

    BusyIndicator {
        objectName: "updateExampleDataSpinner"
        visible: root.model.loading
        running: visible
        width: 16
        height: 16
        padding: 0
        anchors { left: parent.left; leftMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
        Material.accent: Theme.mutedText
    }
}
