import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// An info button that opens a help text. The dialog is made on the first tap and the ripple on the first
// touch: a list of cards carries many of these buttons and most are never pressed.
ToolButton {
    id: root
    property string title
    property string helpText
    property HelpItemDialog dialog: null

    background: FirstTouchRipple { control: root; centred: true }
    contentItem: MaterialIcon {
        name: "info_outline"
        size: Theme.sizes.iconMedium
        color: Theme.textAlpha
    }
    onClicked: {
        if (!root.dialog)
            root.dialog = dialogComponent.createObject(root)
        root.dialog.open()
    }

    Component {
        id: dialogComponent
        HelpItemDialog {
            objectName: "helpItemDialog"
            helpTitle: root.title
            helpText: root.helpText
            textColor: Theme.textAlpha
        }
    }
}
