import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// Why an ability of the combined card is not trained, and its exclusion or override card with the action.
ColumnLayout {
    id: root
    objectName: "inclusionStatus"
    required property AbilityInclusionViewModel model

    spacing: 8

    Text {
        objectName: "statusLine"
        Layout.fillWidth: true
        visible: root.model.statusText.length > 0
        text: root.model.statusText
        font: Theme.bodySmall.font
        color: Theme.secondaryAccent
        wrapMode: Text.Wrap
    }
    ActionInfoCard {
        objectName: "exclusionCard"
        Layout.fillWidth: true
        visible: root.model.card !== 0
        icon: "info_outline"
        iconSize: 16
        bottomActions: true
        color: Theme.foreground
        description: root.model.cardText
        primaryAction: root.model.card === 1 ? includeButton : excludeButton
    }
    Component {
        id: includeButton
        KitFilledButton {
            objectName: "includeAnyway"
            tonal: true
            text: root.model.actionText
            onClicked: root.model.act()
        }
    }
    Component {
        id: excludeButton
        Button {
            objectName: "excludeAgain"
            flat: true
            Material.foreground: Theme.primaryAccent
            text: root.model.actionText
            onClicked: root.model.act()
        }
    }
}
