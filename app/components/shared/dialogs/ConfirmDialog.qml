import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts

// A two-button confirmation a page declares itself when it wants its own dialog and handlers. Its buttons
// only report; the page closes it (as a rule after acting on `confirmed`).
Dialog {
    id: root
    property string descriptionText
    property string confirmText: Texts.app.general.confirm
    property string cancelText: Texts.app.general.cancel

    signal cancelClicked()
    signal confirmClicked()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // Gone the moment it closes, as every popup of the kit (see KitPopup): the next click reaches the page.
    exit: null
    width: Math.min(Theme.sizes.dialogWidth, parent ? parent.width - 2 * Theme.spacing.xl : Theme.sizes.dialogWidth)
    padding: Theme.spacing.xl
    topPadding: Theme.spacing.m
    background: DialogSurface {}

    header: Text {
        objectName: "confirmTitle"
        text: root.title
        font: Theme.titleLarge.font
        color: Theme.titleLarge.color
        wrapMode: Text.Wrap
        leftPadding: Theme.spacing.xl
        rightPadding: Theme.spacing.xl
        topPadding: Theme.spacing.xl
    }
    contentItem: DialogMessageBody {
        objectName: "confirmDescription"
        message: root.descriptionText
    }
    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: Theme.spacing.s
        padding: Theme.spacing.l
        topPadding: 0
        KitDialogButton {
            objectName: "confirmButton"
            text: root.confirmText
            buttonStyle: DialogButtonStyle.Emphasised
            onClicked: root.confirmClicked()
        }
        KitDialogButton {
            objectName: "cancelButton"
            text: root.cancelText
            buttonStyle: DialogButtonStyle.Plain
            onClicked: root.cancelClicked()
        }
    }
}
