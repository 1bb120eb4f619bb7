#pragma once

#include "components/pages/exercise-set-note.page/ai-review-card.h"
#include "components/pages/exercise-set-note.page/exercise-review.state.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace movara {

/// The AI views of the set note page over its review state: the AI review card with its results sheet,
/// the pose card, and the analysis result under the video (the review text, the detected mistakes and the
/// two annotated frames, their storage addresses resolved once per record).
class AiReviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The set note page makes its AI review model.")
    Q_PROPERTY(bool showsAiCard READ showsAiCard NOTIFY changed)
    Q_PROPERTY(bool aiCardBusy READ aiCardBusy NOTIFY changed)
    Q_PROPERTY(QString aiCardSubtitle READ aiCardSubtitle NOTIFY changed)
    Q_PROPERTY(bool aiCardSubtitleIsError READ aiCardSubtitleIsError NOTIFY changed)
    Q_PROPERTY(QString aiCardTrailing READ aiCardTrailing NOTIFY changed)
    Q_PROPERTY(bool aiCardTappable READ aiCardTappable NOTIFY changed)
    Q_PROPERTY(bool showsPoseCard READ showsPoseCard NOTIFY changed)
    /// The pose card's line: what it does, or why it could not run here.
    Q_PROPERTY(QString poseCardSubtitle READ poseCardSubtitle NOTIFY changed)
    Q_PROPERTY(bool poseCardSubtitleIsError READ poseCardSubtitleIsError NOTIFY changed)
    Q_PROPERTY(bool resultsSheetOpen READ resultsSheetOpen NOTIFY changed)
    // The analysis result under the video.
    Q_PROPERTY(bool showsResult READ showsResult NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    /// Maps of "title", "description" and "solution".
    Q_PROPERTY(QVariantList resultMistakes READ resultMistakes NOTIFY changed)
    Q_PROPERTY(QString resultMistakeCount READ resultMistakeCount NOTIFY changed)
    Q_PROPERTY(bool showsAnnotatingProgress READ showsAnnotatingProgress NOTIFY changed)
    Q_PROPERTY(QString topFrameUrl READ topFrameUrl NOTIFY changed)
    Q_PROPERTY(QString bottomFrameUrl READ bottomFrameUrl NOTIFY changed)
    // The same result as the results sheet shows it, with the task's values where the set has none.
    Q_PROPERTY(QString sheetResultText READ sheetResultText NOTIFY changed)
    Q_PROPERTY(QVariantList sheetMistakes READ sheetMistakes NOTIFY changed)
    Q_PROPERTY(bool showsDisclaimer READ showsDisclaimer CONSTANT)
public:
    struct Options {
        /// The page is opened as a peek: the AI card shows nothing.
        bool interactive = true;
        bool isCoachingPlatform = true;
    };

    AiReviewViewModel(ExerciseReviewState &state, Options options, QObject *parent = nullptr);

    bool showsAiCard() const { return m_card.visible; }
    bool aiCardBusy() const { return m_card.busy; }
    QString aiCardSubtitle() const { return m_card.subtitle; }
    bool aiCardSubtitleIsError() const { return m_card.subtitleIsError; }
    QString aiCardTrailing() const { return m_card.trailing; }
    bool aiCardTappable() const { return m_card.tap != setnote::AiReviewCardTap::None; }
    bool showsPoseCard() const;
    QString poseCardSubtitle() const;
    bool poseCardSubtitleIsError() const { return !m_state.poseError().isEmpty(); }
    bool resultsSheetOpen() const { return m_resultsSheetOpen; }
    bool showsResult() const;
    QString resultText() const;
    QVariantList resultMistakes() const;
    QString resultMistakeCount() const { return QString::number(resultMistakes().size()); }
    bool showsAnnotatingProgress() const;
    QString topFrameUrl() const { return m_topUrl; }
    QString bottomFrameUrl() const { return m_bottomUrl; }
    QString sheetResultText() const;
    QVariantList sheetMistakes() const;
    bool showsDisclaimer() const { return m_options.isCoachingPlatform; }

    /// The card's tap: nothing while busy, the results sheet once reviewed, else a new review.
    Q_INVOKABLE void tapAiCard();
    Q_INVOKABLE void tapPoseCard() { m_state.runPoseAnnotationCloudRun(); }
    Q_INVOKABLE void closeResultsSheet();
    /// Closes the sheet and starts the review again.
    Q_INVOKABLE void runAgain();

signals:
    void changed();

private:
    void onStateChanged();
    void resolveAnnotatedFrames();
    bool hasRepTrackingConfig() const;

    ExerciseReviewState &m_state;
    Options m_options;
    setnote::AiReviewCard m_card;
    bool m_resultsSheetOpen = false;
    /// The task as it was when the sheet opened: the sheet keeps its values while it is open.
    std::optional<AiAssistantTask> m_sheetTask;
    std::optional<Json> m_resolvedSnapshots;
    bool m_isResolving = false;
    QString m_topUrl;
    QString m_bottomUrl;
};

} // namespace movara
