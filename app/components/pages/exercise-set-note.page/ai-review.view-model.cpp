#include "components/pages/exercise-set-note.page/ai-review.view-model.h"

#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QVariantMap>

namespace movara {

namespace {

QVariantList mistakeViews(const std::vector<CommonMistake> &mistakes)
{
    QVariantList views;
    for (const CommonMistake &mistake : mistakes)
        views.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(mistake.title.value_or(""))},
                                 {QStringLiteral("description"), QString::fromStdString(mistake.description.value_or(""))},
                                 {QStringLiteral("solution"), QString::fromStdString(mistake.solution.value_or(""))}});
    return views;
}

std::optional<std::string> pathAt(const Json &record, const char *key)
{
    const auto it = record.is_object() ? record.find(key) : record.end();
    return it != record.end() && it->is_string() && !it->get<std::string>().empty()
               ? std::optional<std::string>(it->get<std::string>())
               : std::nullopt;
}

} // namespace

AiReviewViewModel::AiReviewViewModel(ExerciseReviewState &state, Options options, QObject *parent)
    : QObject(parent), m_state(state), m_options(options)
{
    connect(&m_state, &ExerciseReviewState::changed, this, &AiReviewViewModel::onStateChanged);
    onStateChanged();
}

void AiReviewViewModel::onStateChanged()
{
    const std::optional<ExerciseSet> &set = m_state.exerciseSet();
    m_card = setnote::aiVideoReviewCard({.hasSetWithVideo = set && set->hasVideoAttached(),
                                         .hasExercise = m_state.exercise().has_value(),
                                         .interactive = m_options.interactive,
                                         .isRunningPoseEstimation = m_state.isRunningPoseEstimation(),
                                         .isAnalyzingVideo = m_state.isAnalyzingVideo(),
                                         .isAnnotatingImages = m_state.isAnnotatingImages(),
                                         .task = m_state.task(),
                                         .reviewError = m_state.reviewError()});
    resolveAnnotatedFrames();
    emit changed();
}

bool AiReviewViewModel::hasRepTrackingConfig() const
{
    if (!m_state.exercise())
        return false;
    // A copy: asking for the preset may fill the exercise's cache, which the reviewed entry must not carry.
    BaseExerciseWorkout exercise = *m_state.exercise();
    return exercise.getPreset().repTrackingConfig.has_value();
}

bool AiReviewViewModel::showsPoseCard() const
{
    const std::optional<ExerciseSet> &set = m_state.exerciseSet();
    // A refusal stays on the card, so that the reason can be read.
    if (!m_state.poseError().isEmpty())
        return set && set->hasVideoAttached();
    return setnote::showsPoseAnalysisCard(set && set->hasVideoAttached(), hasRepTrackingConfig(),
                                          m_state.poseEstimation().has_value(), m_state.isRunningPoseEstimation(),
                                          m_state.task());
}

QString AiReviewViewModel::poseCardSubtitle() const
{
    if (!m_state.poseError().isEmpty())
        return m_state.poseError();
    return QString::fromStdString(services::text("app.exerciseSetNotePage.detectRepsAndAnalyzeMovement"));
}

QString AiReviewViewModel::resultText() const
{
    const std::optional<ExerciseSet> &set = m_state.exerciseSet();
    return set && set->analysisResult ? QString::fromStdString(*set->analysisResult) : QString();
}

QVariantList AiReviewViewModel::resultMistakes() const
{
    return mistakeViews(m_state.classifiedMistakes());
}

bool AiReviewViewModel::showsAnnotatingProgress() const
{
    return m_isResolving || (m_state.isAnnotatingImages() && m_topUrl.isEmpty() && m_bottomUrl.isEmpty());
}

bool AiReviewViewModel::showsResult() const
{
    return !resultText().isEmpty() || !m_state.classifiedMistakes().empty() || !m_topUrl.isEmpty() ||
           !m_bottomUrl.isEmpty() || m_isResolving;
}

QString AiReviewViewModel::sheetResultText() const
{
    const QString own = resultText();
    if (!own.isEmpty() || !m_sheetTask || !m_sheetTask->result)
        return own;
    return QString::fromStdString(*m_sheetTask->result);
}

QVariantList AiReviewViewModel::sheetMistakes() const
{
    if (!m_state.classifiedMistakes().empty() || !m_sheetTask || !m_sheetTask->mistakes)
        return resultMistakes();
    return mistakeViews(*m_sheetTask->mistakes);
}

void AiReviewViewModel::tapAiCard()
{
    switch (m_card.tap) {
    case setnote::AiReviewCardTap::None:
        return;
    case setnote::AiReviewCardTap::StartReview:
        m_state.submitForVideoReview();
        return;
    case setnote::AiReviewCardTap::ShowResults:
        m_sheetTask = m_state.task();
        m_resultsSheetOpen = true;
        emit changed();
        return;
    }
}

void AiReviewViewModel::closeResultsSheet()
{
    if (!m_resultsSheetOpen)
        return;
    m_resultsSheetOpen = false;
    emit changed();
}

void AiReviewViewModel::runAgain()
{
    closeResultsSheet();
    m_state.submitForVideoReview();
}

void AiReviewViewModel::resolveAnnotatedFrames()
{
    const std::optional<Json> &record = m_state.annotatedSnapshots();
    if (!record || record == m_resolvedSnapshots)
        return;
    m_resolvedSnapshots = record;
    const std::optional<std::string> top = pathAt(*record, "topStoragePath");
    const std::optional<std::string> bottom = pathAt(*record, "bottomStoragePath");
    if (!top && !bottom)
        return;
    m_isResolving = true;
    const auto failed = [this](const std::exception &error) {
        log().warning(std::string("Error resolving annotated snapshot URLs: ") + error.what());
        m_isResolving = false;
        emit changed();
    };
    const auto resolveBottom = [this, bottom, failed] {
        if (!bottom) {
            m_isResolving = false;
            emit changed();
            return;
        }
        whenDone(this, m_state.downloadUrlOf(*bottom), [this](const std::string &url) {
            m_bottomUrl = QString::fromStdString(url);
            m_isResolving = false;
            emit changed();
        }, failed);
    };
    if (!top) {
        resolveBottom();
        return;
    }
    whenDone(this, m_state.downloadUrlOf(*top), [this, resolveBottom](const std::string &url) {
        m_topUrl = QString::fromStdString(url);
        resolveBottom();
    }, failed);
}

} // namespace movara
