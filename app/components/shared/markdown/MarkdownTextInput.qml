import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A multi-line Markdown field with a row of formatting buttons below it. It reports its whole text after
// every change of the text or the cursor; the initial text is placed once.
Rectangle {
    id: root
    property string initialValue: ""
    property string hint: ""
    property int maxLines: 10
    // Action names in toolbar order: "bold", "italic", "strikethrough", "link", "heading", "list", "code",
    // "quote", "separator", "image".
    property var actions: ["bold", "italic", "strikethrough", "link", "heading", "list", "code", "quote", "separator", "image"]
    readonly property alias text: field.text
    readonly property MarkdownTextInputModel model: formatting

    signal textChange(string text)

    function onTap(action, titleSize) {
        const result = formatting.apply(field.text, action, titleSize === undefined ? 1 : titleSize);
        field.text = result.text;
        field.cursorPosition = result.cursor;
    }

    implicitWidth: 320
    implicitHeight: scroller.height + toolbar.height
    color: Theme.background05
    radius: Theme.shapes.input
    border.width: field.activeFocus ? Theme.shapes.focusBorder : Theme.shapes.border
    border.color: field.activeFocus ? Theme.primaryAccent : Theme.foreground

    MarkdownTextInputModel {
        id: formatting
        actions: root.actions
    }

    ScrollView {
        id: scroller
        width: parent.width
        height: Math.min(field.implicitHeight,
                         field.topPadding + field.bottomPadding + root.maxLines * fontMetrics.lineSpacing)
        TextArea {
            id: field
            objectName: "markdownField"
            leftPadding: 10
            rightPadding: 10
            topPadding: 15
            bottomPadding: 15
            wrapMode: TextEdit.Wrap
            placeholderText: root.hint
            font: Theme.inputText.font
            color: Theme.inputText.color
            placeholderTextColor: Theme.hintText
            selectByMouse: true
            Material.accent: Theme.primaryAccent
            background: Rectangle {
                color: "transparent"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    visible: field.activeFocus
                    color: Theme.secondaryAccent
                }
            }
            Component.onCompleted: field.text = root.initialValue
            onTextChanged: root.textChange(field.text)
            onCursorPositionChanged: {
                formatting.follow(field.selectionStart, field.selectionEnd, field.cursorPosition, field.activeFocus);
                root.textChange(field.text);
            }
            onSelectionStartChanged: formatting.follow(field.selectionStart, field.selectionEnd, field.cursorPosition, field.activeFocus)
            onSelectionEndChanged: formatting.follow(field.selectionStart, field.selectionEnd, field.cursorPosition, field.activeFocus)
            onActiveFocusChanged: formatting.follow(field.selectionStart, field.selectionEnd, field.cursorPosition, field.activeFocus)
        }
    }
    FontMetrics { id: fontMetrics; font: field.font }

    Flickable {
        id: toolbar
        objectName: "markdownToolbar"
        y: scroller.height
        width: parent.width
        height: Theme.sizes.markdownToolbar
        contentWidth: buttons.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: buttons
            height: parent.height
            visible: !headings.visible
            Repeater {
                model: formatting.actions
                delegate: ToolButton {
                    required property string modelData
                    objectName: modelData === "heading" ? "H#_button" : modelData + "_button"
                    height: Theme.sizes.markdownToolbar
                    focusPolicy: Qt.NoFocus
                    contentItem: Item {
                        implicitWidth: Theme.sizes.iconLarge
                        implicitHeight: Theme.sizes.iconLarge
                        MaterialIcon {
                            anchors.centerIn: parent
                            visible: modelData !== "heading"
                            name: formatting.icon(modelData)
                            color: Theme.text
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: modelData === "heading"
                            text: "H#"
                            font.bold: true
                            font.pixelSize: 16
                            color: Theme.text
                        }
                    }
                    onClicked: modelData === "heading" ? headings.visible = true : root.onTap(modelData)
                }
            }
        }
        Rectangle {
            id: headings
            objectName: "headingLevels"
            visible: false
            height: parent.height
            width: levelRow.width
            color: Qt.rgba(1, 1, 1, 0.1)
            Row {
                id: levelRow
                height: parent.height
                Repeater {
                    model: 6
                    delegate: ToolButton {
                        required property int index
                        objectName: "H" + (index + 1) + "_button"
                        height: Theme.sizes.markdownToolbar
                        focusPolicy: Qt.NoFocus
                        contentItem: Text {
                            text: "H" + (index + 1)
                            font.bold: true
                            font.pixelSize: 18 - (index + 1)
                            color: Theme.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        onClicked: root.onTap("heading", index + 1)
                    }
                }
                ToolButton {
                    objectName: "headingClose"
                    height: Theme.sizes.markdownToolbar
                    focusPolicy: Qt.NoFocus
                    contentItem: MaterialIcon { name: "close"; color: Theme.text }
                    onClicked: headings.visible = false
                }
            }
        }
    }
}
