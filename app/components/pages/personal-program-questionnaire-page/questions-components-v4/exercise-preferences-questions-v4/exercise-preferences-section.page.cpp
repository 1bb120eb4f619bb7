#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-section.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences.answers.h"
#include "models/services/model-services.h"
#include "utils/values.h"

namespace movara::exercise_preferences_v4 {

ExercisePreferencesSectionPage::ExercisePreferencesSectionPage(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        QuestionnaireAnswerMap *answers = questionnaire();
        if (!answers)
            return;
        connect(answers, &QuestionnaireAnswerMap::changed, this, &ExercisePreferencesSectionPage::redraw,
                Qt::UniqueConnection);
        if (!m_opened) {
            m_opened = true;
            m_drawing = true;
            onOpened();
            m_drawing = false;
        }
        redraw();
    });
}

void ExercisePreferencesSectionPage::redraw()
{
    // A rule's own write comes back here; the rule has already run for it.
    if (m_drawing)
        return;
    m_drawing = true;
    onDrawn();
    m_drawing = false;
    reevaluate();
    emit changed();
}

QStringList ExercisePreferencesSectionPage::compoundPictures() const
{
    // Paths, not addresses: the preview host is a setting and is put in front when a card loads.
    static const ExercisePreviewThumbnails pictures{"/"};
    return {QString::fromStdString(pictures.BARBELL_BACK_SQUAT()), QString::fromStdString(pictures.DEADLIFT())};
}

QString ExercisePreferencesSectionPage::stepUpPicture() const
{
    return QString::fromLatin1(kStepUpPicture);
}

const Json &ExercisePreferencesSectionPage::map() const
{
    static const Json empty = Json::object();
    return questionnaire() ? questionnaire()->answers() : empty;
}

void ExercisePreferencesSectionPage::edit(const std::function<void(Json &)> &change)
{
    if (QuestionnaireAnswerMap *answers = questionnaire())
        answers->edit(change);
}

void ExercisePreferencesSectionPage::applyBodyweightRule()
{
    if (prefersWeightsWithoutWeights(map()))
        edit(rewriteWeightsToBodyweight);
}

void ExercisePreferencesSectionPage::answerAndAdvance(const std::function<void(Json &)> &change)
{
    edit(change);
    if (isAnswered())
        handleAnswer();
}

QVariantMap exerciseAbilityOption(const char *titleKey, const char *subtitleKey, const std::string &imageUrl,
                                  const char *value, const char *badgeKey)
{
    const auto text = [](const char *key) {
        return key ? QString::fromStdString(services::text(std::string("questionnaire.statusPreferences.") + key)) : QString();
    };
    return {{"title", text(titleKey)},
            {"subtitle", text(subtitleKey)},
            {"imageUrl", QString::fromStdString(imageUrl)},
            {"value", QString::fromLatin1(value)},
            {"badge", text(badgeKey)}};
}

} // namespace movara::exercise_preferences_v4
