#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/nutrition-input.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/goal-weight-feedback.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/user-data-questions/body-units.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "models/services/model-services.h"
#include "models/user-nutrition-data.model.h"

namespace movara {

namespace {

QString text(const std::string &key)
{
    return QString::fromStdString(services::text(key));
}

bool flag(const Json *value)
{
    return value && value->is_boolean() && value->get<bool>();
}

bool present(const Json *value)
{
    return value && !value->is_null();
}

} // namespace

NutritionInputPageState::NutritionInputPageState(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        if (!questionnaire())
            return;
        // The fields start from the map once; after that only typing changes them.
        if (!m_loaded) {
            m_loaded = true;
            m_goalWeightText = body_units::fieldText(value("nutrition", "goalWeight"));
            m_currentWeightText = body_units::fieldText(value("meta", "weight"));
        }
        connect(questionnaire(), &QuestionnaireAnswerMap::changed, this, &NutritionInputPageState::followAnswers,
                Qt::UniqueConnection);
        emit stateChanged();
    });
    connect(&QuestionnaireServices::current(), &QuestionnaireServices::unitsChanged, this,
            &NutritionInputPageState::stateChanged);
}

void NutritionInputPageState::followAnswers()
{
    body_units::followStored(m_goalWeightText, value("nutrition", "goalWeight"));
    body_units::followStored(m_currentWeightText, value("meta", "weight"));
    emit stateChanged();
}

const Json *NutritionInputPageState::value(const char *section, const char *key) const
{
    return questionnaire() ? questionnaire()->get({section, key}) : nullptr;
}

int NutritionInputPageState::choice(const char *key) const
{
    return static_cast<int>(body_units::wholeNumber(value("nutrition", key)).value_or(-1));
}

bool NutritionInputPageState::showGoalWeightQuestion() const
{
    return goal() == 0 || goal() == 2;
}

bool NutritionInputPageState::showCurrentWeight() const
{
    // Once the user types here the field stays, or it would vanish after the first digit.
    return m_typedCurrentWeight || !present(value("meta", "weight"));
}

bool NutritionInputPageState::showGoalWeight() const
{
    return hasGoalWeight() == 1 && goal() != 1;
}

QString NutritionInputPageState::speedTitle() const
{
    return text(goal() == 0 ? "questionnaire.nutrition.weightLossSpeed" : "questionnaire.nutrition.weightGainSpeed");
}

QStringList NutritionInputPageState::speedOptions() const
{
    if (goal() == 0)
        return {text("questionnaire.nutrition.steadyConsistentLoss"), text("questionnaire.nutrition.fastWeightLoss")};
    return {text("questionnaire.nutrition.steadyConsistentGain"), text("questionnaire.nutrition.fastWeightGain")};
}

QString NutritionInputPageState::speedNote() const
{
    if (!showSpeed())
        return {};
    return QString::fromStdString(
        nutrition_questions::speedNote(goal(), body_units::wholeNumber(value("nutrition", "dietIntensity"))));
}

QString NutritionInputPageState::feedback() const
{
    const auto weight = body_units::wholeNumber(value("meta", "weight"));
    const auto goalWeight = body_units::wholeNumber(value("nutrition", "goalWeight"));
    if (!weight || !goalWeight)
        return {};
    const auto height = body_units::wholeNumber(value("meta", "height"));
    const auto bmi = calculateBMI(height, body_units::wholeNumber(value("meta", "heightInch")).value_or(0),
                                  flag(value("meta", "useInch")), flag(value("meta", "useLBs")),
                                  static_cast<double>(*goalWeight));
    return QString::fromStdString(nutrition_questions::goalWeightFeedback({.goal = goal(),
                                                                            .weight = *weight,
                                                                            .goalWeight = *goalWeight,
                                                                            .unit = weightUnit().toStdString(),
                                                                            .goalBmi = bmi}));
}

bool NutritionInputPageState::useLbs() const
{
    // The stored flag is the unit of the stored weights; the preference counts where none is stored.
    const Json *stored = value("meta", "useLBs");
    return stored && stored->is_boolean() ? stored->get<bool>() : QuestionnaireServices::current().useLbs();
}

QString NutritionInputPageState::weightUnit() const
{
    return useLbs() ? QStringLiteral("lb") : QStringLiteral("kg");
}

QString NutritionInputPageState::currentWeightHint() const
{
    return useLbs() ? QStringLiteral("165") : QStringLiteral("75");
}

QRegularExpression NutritionInputPageState::weightFormat() const
{
    return body_units::digitsOnly(3);
}

QVariantList NutritionInputPageState::weightUnits() const
{
    return {QVariantMap{{"label", QStringLiteral("kg")}, {"value", QStringLiteral("kg")}},
            QVariantMap{{"label", QStringLiteral("lb")}, {"value", QStringLiteral("lb")}}};
}

void NutritionInputPageState::store(const char *key, Json stored)
{
    if (questionnaire())
        questionnaire()->set({"nutrition", key}, std::move(stored));
}

void NutritionInputPageState::chooseGoal(int index)
{
    store("goal", index);
}

void NutritionInputPageState::chooseHasGoalWeight(int index)
{
    store("hasGoalWeight", index);
}

void NutritionInputPageState::typeGoalWeight(const QString &typed)
{
    m_goalWeightText = typed;
    store("goalWeight", body_units::storedNumber(body_units::typedNumber(typed)));
}

void NutritionInputPageState::chooseDietIntensity(int index)
{
    store("dietIntensity", index);
}

void NutritionInputPageState::chooseActivity(int index)
{
    store("activity", index);
}

void NutritionInputPageState::typeCurrentWeight(const QString &typed)
{
    m_typedCurrentWeight = true;
    m_currentWeightText = typed;
    if (questionnaire())
        questionnaire()->set({"meta", "weight"}, body_units::storedNumber(body_units::typedNumber(typed)));
}

void NutritionInputPageState::chooseWeightUnit(const QString &unit)
{
    if (!questionnaire())
        return;
    const bool toPounds = unit == QLatin1String("lb");
    questionnaire()->set({"meta", "useLBs"}, toPounds);
    QuestionnaireServices::current().setUseLbs(toPounds);
}

bool NutritionInputPageState::isAnswered() const
{
    const Json *goalAnswer = value("nutrition", "goal");
    if (!present(goalAnswer) || !present(value("nutrition", "activity")))
        return false;
    if (goal() == 1)
        return true;
    if (hasGoalWeight() == 1 && present(value("nutrition", "goalWeight")))
        return true;
    return present(value("nutrition", "dietIntensity"));
}

} // namespace movara
