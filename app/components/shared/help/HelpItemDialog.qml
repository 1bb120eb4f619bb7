import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared

// The help text of a view in a modal dialog without buttons; a click beside it or Escape closes it.
KitPageDialog {
    id: root
    property string helpTitle
    property string helpText
    property color textColor: Theme.bodyMedium.color
    padding: Theme.spacing.xl

    contentItem: Column {
        spacing: Theme.spacing.m
        Text {
            objectName: "helpDialogTitle"
            width: parent.width
            text: root.helpTitle
            font: Theme.titleLarge.font
            color: Theme.titleLarge.color
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "helpDialogText"
            width: parent.width
            text: root.helpText
            font: Theme.bodyMedium.font
            color: root.textColor
            wrapMode: Text.Wrap
        }
    }
}
