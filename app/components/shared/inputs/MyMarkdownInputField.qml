import QtQuick
import Movara.Shared

// A labelled Markdown input: the label always shows, the editor below it reports its whole text.
Column {
    id: root
    property string label
    property string initialValue: ""
    property string hintText: ""
    property int maxLines: 5
    property var actions: ["bold", "italic", "strikethrough", "link", "heading", "list", "code", "quote", "separator", "image"]

    signal changed(string text)

    MyInputLabels {
        label: root.label
    }
    MarkdownTextInput {
        objectName: "markdownInput"
        width: root.width
        initialValue: root.initialValue
        hint: root.hintText
        maxLines: root.maxLines
        actions: root.actions
        onTextChange: text => root.changed(text)
    }
}
