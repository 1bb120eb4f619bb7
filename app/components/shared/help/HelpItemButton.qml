import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// An info button that opens a help text.
ToolButton {
    id: root
    property string title
    property string helpText

    contentItem: MaterialIcon {
        name: "info_outline"
        size: Theme.sizes.iconMedium
        color: Theme.textAlpha
    }
    onClicked: dialog.open()

    HelpItemDialog {
        id: dialog
        objectName: "helpItemDialog"
        helpTitle: root.title
        helpText: root.helpText
        textColor: Theme.textAlpha
    }
}
