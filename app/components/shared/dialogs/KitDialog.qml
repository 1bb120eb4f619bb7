import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared

// One open dialog of a DialogStack: its title, a body by kind, and its buttons. Buttons close it with their
// value; a click beside it or Escape dismisses it where the dialog allows that.
Item {
    id: root
    required property DialogStack stack
    required property int dialogId
    required property int kind
    required property string title
    required property string message
    required property string subtitle
    required property var buttons
    required property bool dismissible
    required property var progress
    required property bool checked
    required property url body
    required property var bodyModel

    property alias dialog: dialog
    // The value of the button that closes the dialog; null for Escape or a click beside it.
    property var closingValue: null
    property bool closingByButton: false
    // A spinner without texts shows only the spinning symbol, no surface.
    readonly property bool bare: root.kind === DialogStack.Spinner && root.message.length === 0

    Dialog {
        id: dialog
        objectName: "kitDialog"
        parent: T.Overlay.overlay
        readonly property bool fullScreen: root.kind === DialogStack.FullScreen
        readonly property bool peek: root.kind === DialogStack.Peek
        readonly property bool inset: root.kind === DialogStack.Inset
        anchors.centerIn: parent
        modal: true
        // Gone the moment it closes, as every popup of the kit (see KitPopup): the next click reaches the page.
        exit: null
        closePolicy: root.dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
        // A spinner keeps to the width of its texts; every other dialog has the reading width.
        // A custom body may ask for a width of its own (a search panel is wider than a question).
        readonly property real bodyWidth: bodyLoader.item && bodyLoader.item.item && bodyLoader.item.item.dialogWidth
                                          ? bodyLoader.item.item.dialogWidth + leftPadding + rightPadding : 0
        width: dialog.fullScreen ? (parent ? parent.width : 0)
             : dialog.inset ? (parent ? parent.width - 2 * 80 : 0)
             : dialog.peek ? (parent ? parent.width * 0.7 : 0)
             : root.kind === DialogStack.Spinner
               ? implicitWidth
               : Math.min(dialog.bodyWidth > 0 ? dialog.bodyWidth : Theme.sizes.dialogWidth,
                          parent ? parent.width - 2 * Theme.spacing.xl : Theme.sizes.dialogWidth)
        height: dialog.fullScreen ? (parent ? parent.height : 0) : dialog.peek ? (parent ? parent.height * 0.9 : 0)
              : dialog.inset ? (parent ? parent.height - 2 * 48 : 0) : implicitHeight
        padding: root.bare || dialog.fullScreen || dialog.peek || dialog.inset ? 0 : Theme.spacing.xl
        topPadding: root.title.length > 0 ? Theme.spacing.m : padding
        // A full-screen body is a page of its own (an editor over the editor that opened it): it stands on the
        // window's colour, so that nothing of the page below shows through it.
        background: DialogSurface {
            visible: !root.bare
            color: dialog.fullScreen ? Theme.background00 : Theme.background05
            radius: dialog.fullScreen ? 0 : dialog.inset ? 24 : Theme.shapes.dialog
            border.width: dialog.fullScreen ? 0 : Theme.shapes.border
        }
        // The stack learns of the closing only once the dialog is down and out of its own handlers: its
        // answer removes this delegate.
        onClosed: Qt.callLater(root.report)
        Component.onCompleted: open()

        header: Text {
            objectName: "dialogTitle"
            visible: root.title.length > 0
            text: root.title
            font: Theme.titleLarge.font
            color: Theme.titleLarge.color
            wrapMode: Text.Wrap
            leftPadding: Theme.spacing.xl
            rightPadding: Theme.spacing.xl
            topPadding: Theme.spacing.xl
        }

        contentItem: Loader {
            id: bodyLoader
            objectName: "dialogBody"
            sourceComponent: {
                switch (root.kind) {
                case DialogStack.Spinner: return spinnerBody;
                case DialogStack.Progress: return progressBody;
                case DialogStack.Terms: return termsBody;
                case DialogStack.Custom:
                case DialogStack.FullScreen:
                case DialogStack.Inset:
                case DialogStack.Peek: return customBody;
                default: return messageBody;
                }
            }
        }

        footer: Flow {
            objectName: "dialogButtons"
            visible: root.buttons.length > 0
            layoutDirection: Qt.RightToLeft
            spacing: Theme.spacing.s
            padding: Theme.spacing.l
            topPadding: 0
            Repeater {
                // Listed first to last, laid out from the right, so the last button ends the row.
                model: root.buttons.slice().reverse()
                delegate: KitDialogButton {
                    id: choice
                    required property var modelData
                    objectName: "dialogButton_" + choice.modelData.text
                    text: choice.modelData.text
                    buttonStyle: choice.modelData.style
                    onClicked: root.closeWith(choice.modelData.result)
                }
            }
        }
    }

    // Closed by its owner (work that ended, a page that left) while still on screen: the popup goes before this
    // delegate is torn down under it.
    property bool closedByStack: false
    Connections {
        target: root.stack
        function onClosing(id) {
            if (id !== root.dialogId || !dialog.visible)
                return;
            root.closedByStack = true;
            dialog.close();
        }
    }

    // The stack hears the choice out of the click's own handling.
    function closeWith(value) {
        // A second click before the answer changes nothing: the first choice is the answer and the outcome.
        if (root.closingByButton)
            return;
        root.closingValue = value;
        root.closingByButton = true;
        dialog.close();
        Qt.callLater(root.answer);
    }

    function answer() {
        if (!root.closedByStack)
            root.stack.answer(root.dialogId, root.closingValue);
    }

    // A button's value closes the dialog; anything else is a dismissal, which the stack may refuse.
    function report() {
        if (root.closedByStack)
            return;
        if (root.closingByButton)
            root.stack.close(root.dialogId, root.closingValue);
        else
            root.stack.dismiss(root.dialogId);
    }

    Component {
        id: messageBody
        DialogMessageBody {
            message: root.message
            formatted: root.kind === DialogStack.Markdown
        }
    }
    Component {
        id: spinnerBody
        DialogSpinnerBody {
            message: root.message
            subtitle: root.subtitle
        }
    }
    Component {
        id: progressBody
        DialogProgressBody {
            message: root.message
            note: root.subtitle
            progress: root.progress
        }
    }
    Component {
        id: customBody
        // The body's view model is a required property, handed over as the body is made; only then is the body
        // given the dialog's size. (A Loader sizes what it makes before it sets its properties, so a body that
        // tells its model its width found no model yet.)
        Item {
            id: host
            objectName: "customDialogBody"
            property Item item: null
            implicitWidth: host.item ? host.item.implicitWidth : 0
            implicitHeight: host.item ? host.item.implicitHeight : 0
            Component.onCompleted: {
                const made = Qt.createComponent(root.body);
                if (made.status === Component.Error) {
                    console.warn(made.errorString());
                    return;
                }
                host.item = made.createObject(host, { model: root.bodyModel });
                if (host.item)
                    host.item.anchors.fill = host;
            }
        }
    }
    Component {
        id: termsBody
        DialogTermsBody {
            checked: root.checked
            onToggled: checked => root.stack.setChecked(root.dialogId, checked)
            onLinkActivated: link => root.stack.activateLink(link)
        }
    }
}
