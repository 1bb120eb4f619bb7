import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The total volume of an ability in one group on the combined card: a tappable header with the sets per
// week, and below it, while open, the slider with the reset to the calculated total.
Column {
    id: root
    objectName: "abilityVolumeSlider"
    required property AbilityVolumeSliderViewModel model

    ItemDelegate {
        id: volumeHeader
        objectName: "volumeHeader"
        background: FirstTouchRipple {
            control: volumeHeader
            implicitHeight: volumeHeader.Material.delegateHeight
        }
        width: root.width
        onClicked: root.model.toggleExpanded()
        contentItem: RowLayout {
            spacing: Theme.spacing.s
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text { Layout.fillWidth: true; text: root.model.title; font: Theme.labelSmall.font; color: Theme.labelSmall.color }
                Text {
                    objectName: "setsPerWeek"
                    text: root.model.setsPerWeekText
                    font: Theme.titleMedium.font
                    color: Theme.titleMedium.color
                }
                Text {
                    objectName: "setsOverWeeks"
                    text: root.model.setsOverWeeksText
                    font: Theme.bodySmall.font
                    color: Theme.bodySmall.color
                    opacity: 0.5
                }
            }
            HelpItemButton { title: Texts.program.weeklyVolumeSelection; helpText: Texts.program.weeklyVolumeSelectionHelp }
            MaterialIcon { Layout.preferredWidth: Theme.sizes.iconLarge; name: root.model.expanded ? "expand_less" : "expand_more"; color: Theme.text }
        }
    }
    Item {
        width: root.width
        height: root.model.expanded ? body.implicitHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        ColumnLayout {
            id: body
            x: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.xs
            VolumeSlider {
                objectName: "totalVolumeSlider"
                Layout.fillWidth: true
                maximum: root.model.maximum
                divisions: root.model.divisions
                current: root.model.value
                enabled: root.model.enabled
                onMovedTo: (position) => root.model.move(position)
            }
            MyCard {
                objectName: "resetCard"
                Layout.fillWidth: true
                visible: root.model.showReset
                color: Theme.foreground
                implicitHeight: resetRow.implicitHeight + Theme.spacing.s
                RowLayout {
                    id: resetRow
                    x: Theme.spacing.m
                    y: Theme.spacing.xs
                    width: parent.width - 2 * Theme.spacing.m
                    Text {
                        Layout.fillWidth: true
                        text: Texts.program.abilityConfigPage.manualVolumeResetPrompt
                        font: Theme.bodySmall.font
                        color: Theme.bodySmall.color
                        wrapMode: Text.Wrap
                    }
                    Button { objectName: "resetVolume"; flat: true; Material.foreground: Theme.primaryAccent; text: Texts.program.reset; onClicked: root.model.reset() }
                }
            }
            NoExercisesCard { Layout.fillWidth: true; visible: root.model.showNoExercises }
            Item { implicitHeight: Theme.spacing.s }
        }
    }
}
