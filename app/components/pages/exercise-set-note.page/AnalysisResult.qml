import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The outcome of the AI video review: the review text, the detected mistakes with their count and the two
// annotated frames; nothing while there is none.
ColumnLayout {
    id: root
    required property AiReviewViewModel ai
    required property var texts
    /// The results sheet shows the task's values where the set has none yet.
    property bool inSheet: false
    readonly property string reviewText: root.inSheet ? root.ai.sheetResultText : root.ai.resultText
    readonly property var mistakes: root.inSheet ? root.ai.sheetMistakes : root.ai.resultMistakes

    objectName: "analysisResult"
    visible: root.inSheet || root.ai.showsResult
    spacing: 10

    RowLayout {
        spacing: 6
        MaterialIcon { name: "assignment"; size: 18; color: Theme.primaryAccent }
        Text { text: root.texts.reviewResult; font: Theme.titleSmall.font; color: Theme.text }
    }
    Text {
        objectName: "analysisResultText"
        Layout.fillWidth: true
        visible: root.reviewText !== ""
        text: root.reviewText
        wrapMode: Text.WordWrap
        font: Theme.bodyMedium.font
        color: Theme.text
    }
    RowLayout {
        objectName: "detectedIssuesHeader"
        visible: root.mistakes.length > 0
        spacing: 6
        MaterialIcon { name: "error_outline"; size: 18; color: Theme.error }
        Text { text: root.texts.detectedIssues; font: Theme.titleSmall.font; color: Theme.text }
        Rectangle {
            implicitWidth: count.implicitWidth + 12
            implicitHeight: count.implicitHeight + 4
            radius: height / 2
            color: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.15)
            Text { id: count; objectName: "detectedIssuesCount"; anchors.centerIn: parent
                   text: root.mistakes.length; font: Theme.labelSmall.font; color: Theme.error }
        }
    }
    MistakeResultList {
        Layout.fillWidth: true
        visible: root.mistakes.length > 0
        mistakes: root.mistakes
    }
    RowLayout {
        objectName: "annotatingProgress"
        visible: root.ai.showsAnnotatingProgress
        BusyIndicator { implicitWidth: 16; implicitHeight: 16; running: parent.visible }
        Text { text: root.texts.annotatingImagesProgress; font: Theme.bodySmall.font; color: Theme.mutedText }
    }
    RowLayout {
        objectName: "annotatedFrames"
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        visible: !root.ai.showsAnnotatingProgress && (root.ai.topFrameUrl !== "" || root.ai.bottomFrameUrl !== "")
        spacing: 8
        Repeater {
            model: [root.ai.topFrameUrl, root.ai.bottomFrameUrl].filter(function(url) { return url !== "" })
            delegate: Image {
                required property string modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: modelData
                fillMode: Image.PreserveAspectCrop
                clip: true
            }
        }
    }
    Text {
        objectName: "aiDisclaimer"
        Layout.fillWidth: true
        visible: root.ai.showsDisclaimer
        horizontalAlignment: Text.AlignHCenter
        text: root.texts.aiAnalysisDisclaimer
        wrapMode: Text.WordWrap
        font: Theme.labelSmall.font
        color: Theme.mutedText
    }
}
