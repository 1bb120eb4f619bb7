import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The feedback field: several lines of text, growing up to its line limit and scrolling beyond it.
ScrollView {
    id: root
    required property RatingFeedbackViewModel model

    implicitHeight: Math.min(field.implicitHeight,
                             root.model.maxLines * fontMetrics.lineSpacing + field.topPadding + field.bottomPadding)
    FontMetrics {
        id: fontMetrics
        font: Theme.inputText.font
    }
    TextArea {
        id: field
        objectName: "feedbackField"
        wrapMode: TextEdit.Wrap
        font: Theme.inputText.font
        placeholderText: root.model.hintText
        text: root.model.text
        onTextChanged: root.model.text = field.text
    }
}
