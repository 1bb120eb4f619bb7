import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The bar of an exercise editor: back (the editor's leave question), the title and the check mark.
RowLayout {
    id: root
    required property string title
    signal back()
    signal save()

    height: 56
    spacing: Theme.spacing.s
    ToolButton {
        objectName: "backButton"
        contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
        onClicked: root.back()
    }
    Text {
        objectName: "editorTitle"
        Layout.fillWidth: true
        text: root.title
        color: Theme.text
        font: Theme.titleMedium.font
        elide: Text.ElideRight
    }
    ToolButton {
        objectName: "doneButton"
        ToolTip.text: Texts.app.general.save
        ToolTip.visible: hovered
        contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
        onClicked: root.save()
    }
}
