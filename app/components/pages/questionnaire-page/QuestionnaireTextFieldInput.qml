import QtQuick
import QtQuick.Controls
import Movara.Shared

// A number entry: a filled field taking the row's width, then `trailing` when given. `text` is the field's
// text (the page keeps it), `hintText` the placeholder, `suffixText` the unit after the number and
// `validator` the input filter. Every edit reports the whole text to `changeAction`.
QuestionnaireCard {
    id: root
    property string text
    property string hintText
    property string suffixText
    property var validator: null
    property Component trailing: null
    property var changeAction: null

    input: Component {
        Row {
            spacing: Theme.spacing.m
            TextField {
                id: field
                objectName: "numberField"
                width: parent.width - (trailingLoader.active ? trailingLoader.width + Theme.spacing.m : 0)
                text: root.text
                placeholderText: root.hintText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                implicitHeight: Theme.sizes.control
                topPadding: Theme.spacing.s
                bottomPadding: Theme.spacing.s
                leftPadding: Theme.spacing.m
                verticalAlignment: TextInput.AlignVCenter
                font: Theme.inputText.font
                color: Theme.text
                placeholderTextColor: Theme.hintText
                validator: root.validator
                rightPadding: suffix.visible ? suffix.implicitWidth + Theme.spacing.l : Theme.spacing.m
                background: Rectangle {
                    radius: Theme.shapes.input
                    color: Theme.foreground
                    border.width: field.activeFocus ? 2 : 0
                    border.color: Theme.primaryAccent
                }
                onTextEdited: if (typeof root.changeAction === "function") root.changeAction(field.text)
                Label {
                    id: suffix
                    objectName: "suffixText"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing.m
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.suffixText.length > 0
                    text: root.suffixText
                    color: Theme.mutedText
                    font: Theme.bodyMedium.font
                }
            }
            Loader {
                id: trailingLoader
                anchors.verticalCenter: parent.verticalCenter
                active: root.trailing !== null
                sourceComponent: root.trailing
            }
        }
    }
}
