import QtQuick
import Movara.Shared
import Movara.Texts

// The filled "Continue" of a question page, on the success colour. `pressAction` is a function run on a
// press; without one (null) the button is disabled.
KitFilledButton {
    id: root
    property var pressAction: null

    objectName: "continueButton"
    text: Texts.questionnaire.continueQuestionnaire
    // A disabled Continue is grey, so that it does not read as one waiting to be pressed.
    accent: root.enabled ? Theme.success : Theme.foreground
    enabled: typeof root.pressAction === "function"
    implicitWidth: Math.max(220, implicitContentWidth + leftPadding + rightPadding)
    onClicked: root.pressAction()
}
