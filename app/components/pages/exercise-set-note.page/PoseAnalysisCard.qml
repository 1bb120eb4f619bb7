import QtQuick
import Movara.Shared
import Movara.ExerciseSetNotePage

// The card that asks the back end to find the repetitions of the set's video; a refusal stays on it in red.
AiCardFrame {
    id: root
    required property AiReviewViewModel ai
    required property var texts

    objectName: "poseAnalysisCard"
    visible: root.ai.showsPoseCard
    icon: "accessibility_new"
    gradientEnd: "#009688"
    busy: false
    title: root.texts.poseAnalysis
    subtitle: root.ai.poseCardSubtitle
    subtitleIsError: root.ai.poseCardSubtitleIsError
    trailing: root.ai.poseCardSubtitleIsError ? "" : root.texts.run
    tappable: !root.ai.poseCardSubtitleIsError
    onTapped: root.ai.tapPoseCard()
}
