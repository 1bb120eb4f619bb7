import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The labelled text field of editors, dialogs and settings. It is controlled: the caller passes the text in
// and keeps every edit it is told of; an error text from the caller's validation shows under the field.
Column {
    id: root
    property string text
    property string label
    property string hintText
    property string sublabel
    property bool showLabel: true
    property string errorText
    property color fillColor: Theme.background10
    property string prefixText
    property string suffixText
    // Lines shown before the field scrolls; 0 lets it grow with its text.
    property int maxLines: 0
    // At least this many lines high, however little is typed (0: as tall as the text).
    property int minLines: 0
    property int inputMethodHints: Qt.ImhNone
    // Lets only the digits 0 to 9 in, whatever is typed or pasted: a desktop keyboard ignores the hint.
    property bool digitsOnly: false
    property alias field: field

    signal edited(string text)

    spacing: 0

    MyInputLabels {
        label: root.label
        sublabel: root.sublabel
        showLabel: root.showLabel
    }

    TextArea {
        id: field
        objectName: "textField"
        width: root.width
        text: root.text
        enabled: root.enabled
        placeholderText: root.hintText
        placeholderTextColor: Theme.hintText
        inputMethodHints: root.inputMethodHints
        wrapMode: TextEdit.Wrap
        font: Theme.inputText.font
        color: Theme.inputText.color
        selectionColor: Theme.primaryAccent
        selectedTextColor: Theme.colorForBackground(Theme.primaryAccent)
        leftPadding: Theme.spacing.s + prefix.width
        rightPadding: Theme.spacing.s + suffix.width
        // One line is as tall as the kit's other one-line inputs.
        topPadding: Math.max(Theme.spacing.s, (Theme.sizes.control - fontMetrics.height) / 2)
        bottomPadding: topPadding
        readonly property real linesHeight: Math.max(implicitHeight, topPadding + bottomPadding + root.minLines * fontMetrics.lineSpacing)
        height: root.maxLines > 0
                ? Math.min(linesHeight, topPadding + bottomPadding + root.maxLines * fontMetrics.lineSpacing)
                : linesHeight
        clip: true
        topInset: 0
        bottomInset: 0
        background: InputDecoration {
            focused: field.activeFocus
            hasError: root.errorText.length > 0
            fillColor: root.fillColor
        }
        onTextChanged: {
            if (root.digitsOnly && dropNonDigits())
                return
            if (field.text !== root.text)
                root.edited(field.text)
        }
        // Removes what is not a digit in place, so that the binding to the caller's text stays; true when
        // something was removed (the removal changes the text again and is told from there).
        function dropNonDigits() {
            const foreign = /[^0-9]/
            let removed = false
            for (let at = field.length - 1; at >= 0; --at) {
                if (foreign.test(field.getText(at, at + 1))) {
                    field.remove(at, at + 1)
                    removed = true
                }
            }
            return removed
        }

        FontMetrics {
            id: fontMetrics
            font: field.font
        }
        Text {
            id: prefix
            objectName: "prefixText"
            x: Theme.spacing.s
            y: field.topPadding
            width: root.prefixText.length > 0 ? implicitWidth : 0
            text: root.prefixText
            font: field.font
            color: Theme.textAlpha
        }
        Text {
            id: suffix
            objectName: "suffixText"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing.s
            y: field.topPadding
            width: root.suffixText.length > 0 ? implicitWidth : 0
            text: root.suffixText
            font: Theme.bodyMedium.font
            color: Theme.bodyMedium.color
        }
    }

    Text {
        objectName: "errorText"
        visible: root.errorText.length > 0
        width: root.width
        leftPadding: Theme.spacing.s
        topPadding: Theme.spacing.xs
        text: root.errorText
        font: Theme.bodySmall.font
        color: Theme.error
        wrapMode: Text.Wrap
    }
}
