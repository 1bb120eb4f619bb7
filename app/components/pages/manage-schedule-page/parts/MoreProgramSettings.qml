import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The two ways into the full program settings: the program adjustments and the advanced configurations.
Flow {
    id: root
    objectName: "moreProgramSettings"
    required property PersonalProgramPageViewModel model

    spacing: 8

    Repeater {
        model: [
            { key: "programSettings", icon: "settings", text: Texts.program.adjustProgramSettings },
            { key: "advancedConfigurations", icon: "tune", text: Texts.program.programAdjustments.advancedConfigurations }
        ]
        delegate: AbstractButton {
            id: entry
            required property var modelData
            objectName: modelData.key + "Button"
            enabled: modelData.key === "programSettings" ? root.model.canAdjustProgramSettings
                                                         : root.model.canOpenAdvancedConfigurations
            implicitHeight: 40
            implicitWidth: entryRow.implicitWidth + 16
            onClicked: modelData.key === "programSettings" ? root.model.openProgramSettings()
                                                           : root.model.openAdvancedConfigurations()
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
}
