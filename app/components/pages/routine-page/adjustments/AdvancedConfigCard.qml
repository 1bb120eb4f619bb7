import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The way into the phases' ability configuration: three feature lines and a footer; deaf to taps and dim
// where the program has no configuration for every phase.
MyCard {
    id: root
    objectName: "advancedConfigCard"
    required property bool available
    signal opened()

    Layout.fillWidth: true
    tappable: root.available
    borderWidth: 1
    borderColor: root.available ? Theme.primaryAccent : Theme.background10
    onTapped: root.opened()

    ColumnLayout {
        width: root.width
        spacing: Theme.spacing.s
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.s
                Repeater {
                    model: [
                        ["tune", Texts.program.programAdjustments.exerciseSelection, Texts.program.programAdjustments.exerciseSelectionDescription],
                        ["bar_chart", Texts.program.programAdjustments.trainingVolume, Texts.program.programAdjustments.trainingVolumeDescription],
                        ["timer", Texts.program.programAdjustments.prescriptions, Texts.program.programAdjustments.prescriptionsDescription]
                    ]
                    delegate: RowLayout {
                        id: feature
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: Theme.spacing.s
                        MaterialIcon { name: feature.modelData[0]; size: 18; color: Theme.primaryAccent }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Text {
                                Layout.fillWidth: true
                                text: feature.modelData[1]
                                font.pixelSize: Theme.labelLarge.font.pixelSize
                                font.weight: Font.DemiBold
                                color: Theme.text
                            }
                            Text {
                                Layout.fillWidth: true
                                text: feature.modelData[2]
                                font: Theme.bodySmall.font
                                color: Theme.textAlpha
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
            MaterialIcon { visible: root.available; name: "chevron_right"; size: 22; color: Theme.primaryAccent }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.background05 }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            Layout.bottomMargin: Theme.spacing.s
            Text {
                objectName: "advancedFooter"
                Layout.fillWidth: true
                text: root.available ? Texts.program.programAdjustments.openAdvancedConfigurations
                                     : Texts.program.programAdjustments.notAvailableForThisProgram
                font.pixelSize: Theme.labelLarge.font.pixelSize
                font.italic: !root.available
                color: root.available ? Theme.primaryAccent : Theme.textAlpha
            }
            MaterialIcon { visible: root.available; name: "arrow_forward"; size: 18; color: Theme.primaryAccent }
        }
    }
}
