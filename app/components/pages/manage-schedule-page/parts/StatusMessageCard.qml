import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One status message of the personal program page: its title, text and the action that repairs it, and a
// second, plain action where the message has one.
ActionInfoCard {
    id: root
    required property var message
    signal actionClicked(bool secondary)

    objectName: "statusMessage_" + root.message.key
    iconSize: 16
    title: root.message.title
    description: root.message.text
    compact: root.message.compact
    primaryAction: Component {
        KitFilledButton {
            objectName: "statusMessageAction_" + root.message.key
            tonal: !root.message.filled
            text: root.message.action
            onClicked: root.actionClicked(false)
        }
    }
    secondaryAction: root.message.secondaryAction.length > 0 ? secondaryButton : null

    Component {
        id: secondaryButton
        Button {
            objectName: "statusMessageSecondary_" + root.message.key
            flat: true
            text: root.message.secondaryAction
            onClicked: root.actionClicked(true)
        }
    }
}
