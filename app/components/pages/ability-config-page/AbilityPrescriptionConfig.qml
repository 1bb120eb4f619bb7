import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of an ability as value pills: the rest with its steps, the rep range, the goal and the
// intensity; each pill opens its dialog. One painted item; a step's tool button is made at its first use.
PrescriptionPills {
    id: root
    objectName: "abilityPrescriptionConfig"

    restLabel: Texts.program.rest
    repRangeLabel: Texts.program.repRange
    intensityLabel: Texts.program.intensity
    valueFont: Theme.titleMedium.font
    valueColor: Theme.titleMedium.color
    labelFont: Theme.bodySmall.font
    labelColor: Theme.bodySmall.color
    groundColor: Theme.background10
    symbolColor: Theme.text
    symbolSize: Theme.sizes.iconLarge
    stepSize: root.Material.touchTarget
    stepControl: Component {
        ToolButton {
            id: button
            // The item sets the step's symbol, its name for screen readers (the text, which the symbol
            // stands in for) and whether it is enabled.
            property string symbol
            background: FirstTouchRipple { control: button; centred: true }
            contentItem: MaterialIcon { name: button.symbol; color: Theme.text; opacity: button.enabled ? 1 : 0.4 }
        }
    }
}
