import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The two ways into the full program settings: the program adjustments, and the advanced configurations,
// which come with another issue and hold their place under their name until then.
Flow {
    id: root
    objectName: "moreProgramSettings"
    required property PersonalProgramPageViewModel model
    readonly property string configurationsIssue: "Ability configuration II: the settings cards and the three configuration list pages"

    spacing: 8

    Repeater {
        model: [
            { key: "programSettings", icon: "settings", text: Texts.program.adjustProgramSettings },
            { key: "advancedConfigurations", icon: "tune", text: Texts.program.programAdjustments.advancedConfigurations,
              page: "Advanced configurations", issue: root.configurationsIssue }
        ]
        delegate: AbstractButton {
            id: entry
            required property var modelData
            objectName: modelData.key + "Button"
            enabled: modelData.key === "programSettings" ? root.model.canAdjustProgramSettings
                                                         : root.model.canOpenAdvancedConfigurations
            implicitHeight: 40
            implicitWidth: entryRow.implicitWidth + 16
            onClicked: if (modelData.key === "programSettings") root.model.openProgramSettings()
                       else { placeholder.name = modelData.page; placeholder.detail = modelData.issue; popup.open() }
            contentItem: Item {
                Row {
                    id: entryRow
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 8
                    Rectangle {
                        width: 28
                        height: 28
                        radius: 8
                        color: Qt.alpha(Theme.primaryAccent, 0.1)
                        MaterialIcon { anchors.centerIn: parent; name: entry.modelData.icon; size: 16; color: Theme.primaryAccent }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.text
                        font: Theme.labelLarge.font
                        color: entry.enabled ? Theme.primaryAccent : Theme.textAlpha
                    }
                }
            }
        }
    }

    KitPopup {
        id: popup
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 420, 420)
        modal: true
        padding: 0
        background: Item {}
        SchedulePlaceholder { id: placeholder; width: parent.width }
    }
}
