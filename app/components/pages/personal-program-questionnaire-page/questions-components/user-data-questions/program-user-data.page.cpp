#include "components/pages/personal-program-questionnaire-page/questions-components/user-data-questions/program-user-data.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/user-data-questions/body-units.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

QString text(const char *key)
{
    return QString::fromStdString(services::text(key));
}

/// The unit a stored flag names; the device preference where no flag is stored.
bool storedUnit(const Json *flag, bool preference)
{
    return flag && flag->is_boolean() ? flag->get<bool>() : preference;
}

} // namespace

ProgramUserDataPageState::ProgramUserDataPageState(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        // The fields start from the map once; after that only typing and the unit switch change them.
        if (!m_loaded && questionnaire())
            loadTexts();
        if (questionnaire())
            connect(questionnaire(), &QuestionnaireAnswerMap::changed, this, &ProgramUserDataPageState::followAnswers,
                    Qt::UniqueConnection);
        emit stateChanged();
    });
    connect(&QuestionnaireServices::current(), &QuestionnaireServices::unitsChanged, this,
            &ProgramUserDataPageState::stateChanged);
}

void ProgramUserDataPageState::loadTexts()
{
    m_loaded = true;
    m_ageText = body_units::fieldText(meta("age"));
    m_heightText = body_units::fieldText(meta("height"));
    m_heightInchText = body_units::fieldText(meta("heightInch"));
    m_weightText = body_units::fieldText(meta("weight"));
}

void ProgramUserDataPageState::followAnswers()
{
    body_units::followStored(m_ageText, meta("age"));
    body_units::followStored(m_heightText, meta("height"));
    body_units::followStored(m_heightInchText, meta("heightInch"));
    body_units::followStored(m_weightText, meta("weight"));
    emit stateChanged();
}

void ProgramUserDataPageState::setShowValidationErrors(bool show)
{
    if (m_showValidationErrors == show)
        return;
    m_showValidationErrors = show;
    emit showValidationErrorsChanged();
    emit stateChanged();
}

const Json *ProgramUserDataPageState::meta(const char *key) const
{
    return questionnaire() ? questionnaire()->get({"meta", key}) : nullptr;
}

bool ProgramUserDataPageState::missing(const char *key) const
{
    const Json *value = meta(key);
    return m_showValidationErrors && (!value || value->is_null());
}

int ProgramUserDataPageState::gender() const
{
    return static_cast<int>(body_units::wholeNumber(meta("gender")).value_or(-1));
}

bool ProgramUserDataPageState::useInch() const
{
    return storedUnit(meta("useInch"), QuestionnaireServices::current().useInch());
}

bool ProgramUserDataPageState::useLbs() const
{
    return storedUnit(meta("useLBs"), QuestionnaireServices::current().useLbs());
}

QString ProgramUserDataPageState::heightUnit() const
{
    return useInch() ? QStringLiteral("feet") : QStringLiteral("cm");
}

QString ProgramUserDataPageState::weightUnit() const
{
    return useLbs() ? QStringLiteral("lb") : QStringLiteral("kg");
}

QString ProgramUserDataPageState::heightHint() const
{
    return useInch() ? text("questionnaire.userData.feet") : text("questionnaire.userData.height");
}

QString ProgramUserDataPageState::heightSuffix() const
{
    return useInch() ? text("questionnaire.userData.feet") : text("questionnaire.userData.cm");
}

QString ProgramUserDataPageState::weightSuffix() const
{
    return useLbs() ? text("questionnaire.userData.lbSuffix") : text("questionnaire.userData.kgSuffix");
}

QVariantList ProgramUserDataPageState::heightUnits() const
{
    return {QVariantMap{{"label", text("questionnaire.userData.cm")}, {"value", QStringLiteral("cm")}},
            QVariantMap{{"label", text("questionnaire.userData.feet")}, {"value", QStringLiteral("feet")}}};
}

QVariantList ProgramUserDataPageState::weightUnits() const
{
    return {QVariantMap{{"label", text("questionnaire.userData.kgSuffix")}, {"value", QStringLiteral("kg")}},
            QVariantMap{{"label", text("questionnaire.userData.lbSuffix")}, {"value", QStringLiteral("lb")}}};
}

QRegularExpression ProgramUserDataPageState::heightFormat() const
{
    return body_units::digitsOnly(useInch() ? 1 : 3);
}

QRegularExpression ProgramUserDataPageState::twoDigits() const
{
    return body_units::digitsOnly(2);
}

QRegularExpression ProgramUserDataPageState::threeDigits() const
{
    return body_units::digitsOnly(3);
}

void ProgramUserDataPageState::store(const char *key, Json value)
{
    if (!questionnaire())
        return;
    questionnaire()->set({"meta", key}, std::move(value));
    emit stateChanged();
    emit edited();
}

void ProgramUserDataPageState::storeTyped(const char *key, QString &field, const QString &text)
{
    field = text;
    store(key, body_units::storedNumber(body_units::typedNumber(text)));
}

void ProgramUserDataPageState::chooseGender(int index)
{
    store("gender", index);
}

void ProgramUserDataPageState::typeAge(const QString &text)
{
    storeTyped("age", m_ageText, text);
}

void ProgramUserDataPageState::typeHeight(const QString &text)
{
    storeTyped("height", m_heightText, text);
}

void ProgramUserDataPageState::typeHeightInch(const QString &text)
{
    storeTyped("heightInch", m_heightInchText, text);
}

void ProgramUserDataPageState::typeWeight(const QString &text)
{
    storeTyped("weight", m_weightText, text);
}

void ProgramUserDataPageState::chooseHeightUnit(const QString &unit)
{
    if (!questionnaire())
        return;
    const bool toFeet = unit == QLatin1String("feet");
    const Json *flag = meta("useInch");
    const bool storedInFeet = flag && flag->is_boolean() && flag->get<bool>();
    // Guarded by the stored flag, so picking the unit the number is already in converts nothing.
    if (const auto height = body_units::wholeNumber(meta("height")); height && toFeet != storedInFeet) {
        if (toFeet) {
            const auto converted = body_units::centimetresToFeetInches(*height);
            questionnaire()->set({"meta", "height"}, converted.feet);
            questionnaire()->set({"meta", "heightInch"}, converted.inches);
            m_heightText = QString::number(converted.feet);
            m_heightInchText = QString::number(converted.inches);
        } else {
            const auto centimetres = body_units::feetInchesToCentimetres(*height, body_units::wholeNumber(meta("heightInch")));
            questionnaire()->set({"meta", "height"}, centimetres);
            m_heightText = QString::number(centimetres);
        }
    }
    questionnaire()->set({"meta", "useInch"}, toFeet);
    QuestionnaireServices::current().setUseInch(toFeet);
    emit stateChanged();
}

void ProgramUserDataPageState::chooseWeightUnit(const QString &unit)
{
    if (!questionnaire())
        return;
    const bool toPounds = unit == QLatin1String("lb");
    questionnaire()->set({"meta", "useLBs"}, toPounds);
    QuestionnaireServices::current().setUseLbs(toPounds);
    emit stateChanged();
}

bool ProgramUserDataPageState::isAnswered() const
{
    const Json *age = meta("age");
    const Json *gender = meta("gender");
    return age && !age->is_null() && gender && !gender->is_null();
}

} // namespace movara
