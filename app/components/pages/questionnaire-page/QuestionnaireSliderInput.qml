import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A single choice on a discrete slider over the options (at least two): n options make n - 1 steps. The
// thumb stands at `selectedIndex`, at the first option while none is given, and its label is the option's
// text. Moving it reports the whole-number position to `changeAction`.
QuestionnaireCard {
    id: root
    property var options: []
    property int selectedIndex: -1
    property var changeAction: null

    readonly property int position: root.selectedIndex >= 0 ? root.selectedIndex : 0

    input: Component {
        Column {
            spacing: Theme.spacing.xs
            Label {
                objectName: "sliderValueLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.options.length > 0 ? root.options[Math.min(root.position, root.options.length - 1)] : ""
                font: Theme.titleSmall.font
                color: Theme.text
            }
            Slider {
                Material.accent: Theme.primaryAccent
                objectName: "optionSlider"
                width: parent.width
                from: 0
                to: Math.max(1, root.options.length - 1)
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: root.position
                onMoved: if (typeof root.changeAction === "function") root.changeAction(Math.round(value))
            }
        }
    }
}
