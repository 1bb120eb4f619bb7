import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts

// A dialog a page declares itself: centred over the window on the kit's opaque surface, its title beside a close
// button, closed by that button, Escape or a press beside it, and gone the moment it closes (see KitPopup). A
// dialog that must be answered sets `closable` to false: no close button, and only its own buttons close it.
Dialog {
    id: root
    property bool closable: true
    /// A Material icon shown before the title, in the accent colour; none when empty.
    property string titleIcon: ""

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    exit: null
    closePolicy: root.closable ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    width: Math.min(Theme.sizes.dialogWidth, parent ? parent.width - 2 * Theme.spacing.xl : Theme.sizes.dialogWidth)
    padding: Theme.spacing.xl
    topPadding: Theme.spacing.m
    // The controls inside and the style's button row take the surface's colours, those of the kit's other dialogs.
    Material.background: Theme.background05
    Material.foreground: Theme.text
    background: PopupSurface {
        color: Theme.background05
        radius: Theme.shapes.dialog
    }

    header: RowLayout {
        objectName: "pageDialogHeader"
        spacing: Theme.spacing.s
        // A dialog without a title is a page of its own (a picker) with its own heading and buttons.
        visible: root.title.length > 0
        MaterialIcon {
            objectName: "pageDialogTitleIcon"
            visible: root.titleIcon.length > 0
            Layout.leftMargin: Theme.spacing.xl
            Layout.topMargin: Theme.spacing.xl
            Layout.alignment: Qt.AlignTop
            name: root.titleIcon
            size: 22
            color: Theme.primaryAccent
        }
        Text {
            objectName: "pageDialogTitle"
            Layout.fillWidth: true
            Layout.leftMargin: root.titleIcon.length > 0 ? 0 : Theme.spacing.xl
            Layout.topMargin: Theme.spacing.xl
            text: root.title
            font: Theme.titleLarge.font
            color: Theme.titleLarge.color
            wrapMode: Text.Wrap
        }
        ToolButton {
            objectName: "pageDialogClose"
            visible: root.closable
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.spacing.s
            Layout.rightMargin: Theme.spacing.s
            Accessible.name: Texts.app.general.close
            contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
            background: Item {}
            onClicked: root.reject()
        }
    }
}
