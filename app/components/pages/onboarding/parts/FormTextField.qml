import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One field of the sign-in forms: filled with the background05 token at 70 %, outlined with rounded corners
// over a frosted patch of the page, with its error line below. The form decides what the error is; the
// field only shows it. Colours come from the nearest brightness override, so the forced-dark pages get
// their dark tokens whatever the App shows.
Column {
    id: root
    property string text
    property string hintText
    property string errorText
    property bool obscured: false
    property bool dense: false
    property int inputMethodHints: Qt.ImhNone
    property Item blurredBackdrop: null
    property alias field: field
    readonly property Theme theme: ThemeBrightnessOverride.theme

    signal edited(string text)
    signal submitted()

    spacing: Theme.spacing.xs

    TextField {
        id: field
        objectName: "field"
        width: root.width
        text: root.text
        placeholderText: root.hintText
        placeholderTextColor: Qt.rgba(0.62, 0.62, 0.62, 1)
        color: root.theme.text
        Material.accent: root.theme.primaryAccent
        echoMode: root.obscured ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.inputMethodHints
        font.pixelSize: 16
        padding: root.dense ? Theme.spacing.l : Theme.spacing.xl
        topPadding: root.dense ? Theme.spacing.m : Theme.spacing.l
        bottomPadding: root.dense ? Theme.spacing.m : Theme.spacing.l
        background: Item {
            GlassSurface {
                anchors.fill: parent
                blurredBackdrop: root.blurredBackdrop
                radius: 10
            }
            Rectangle {
                objectName: "fieldFill"
                anchors.fill: parent
                radius: 10
                color: Qt.rgba(root.theme.background05.r, root.theme.background05.g, root.theme.background05.b, 0.7)
                border.width: field.activeFocus ? 2 : 1
                border.color: root.errorText.length > 0 ? root.theme.error
                            : field.activeFocus ? root.theme.primaryAccent : root.theme.foreground
            }
        }
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()
    }
    Text {
        objectName: "errorLine"
        visible: root.errorText.length > 0
        width: root.width
        leftPadding: Theme.spacing.m
        text: root.errorText
        wrapMode: Text.Wrap
        color: root.theme.error
        font.pixelSize: 12
    }
}
