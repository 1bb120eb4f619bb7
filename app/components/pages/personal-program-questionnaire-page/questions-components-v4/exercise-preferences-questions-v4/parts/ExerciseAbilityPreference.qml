import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// An image-card question: the centred title, then one card per option; the card whose value equals
// `selectedValue` is marked. `chooseAction` receives the tapped option's value.
Column {
    id: root
    property string title
    property var options: []
    property string selectedValue
    property var chooseAction: null

    spacing: 8

    Label {
        objectName: "abilityTitle"
        width: root.width
        bottomPadding: 8
        text: root.title
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Repeater {
        model: root.options
        delegate: ExerciseAbilityOption {
            required property var modelData
            required property int index
            objectName: "abilityOption_" + modelData.value
            width: root.width
            option: modelData
            selected: modelData.value === root.selectedValue
            onChosen: (value) => root.chooseAction(value)
        }
    }
}
