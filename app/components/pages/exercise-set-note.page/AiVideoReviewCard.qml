import QtQuick
import Movara.Shared
import Movara.ExerciseSetNotePage

// The card that starts the AI video review, shows its progress and outcome, and opens its results.
AiCardFrame {
    id: root
    required property AiReviewViewModel ai
    required property var texts

    objectName: "aiVideoReviewCard"
    visible: root.ai.showsAiCard
    icon: "auto_awesome"
    gradientEnd: "#8E44AD"
    busy: root.ai.aiCardBusy
    title: root.texts.aiSubmissionReview
    subtitle: root.ai.aiCardSubtitle
    subtitleIsError: root.ai.aiCardSubtitleIsError
    trailing: root.ai.aiCardTrailing
    tappable: root.ai.aiCardTappable
    onTapped: root.ai.tapAiCard()
}
