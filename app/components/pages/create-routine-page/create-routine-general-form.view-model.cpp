#include "components/pages/create-routine-page/create-routine-general-form.view-model.h"

#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/routine.model.h"

namespace movara {

namespace {

TranslationsEditRoutineGeneralFormEn *formTexts()
{
    return Texts::instance().editRoutine()->generalForm();
}

std::optional<int64_t> wholeNumber(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

} // namespace

CreateRoutineGeneralFormViewModel::CreateRoutineGeneralFormViewModel(std::shared_ptr<Routine> routine, Options options,
                                                                     QObject *parent)
    : QObject(parent), m_routine(std::move(routine)), m_options(std::move(options))
{
    if (m_routine->rounds)
        m_roundsText = QString::number(*m_routine->rounds);
    m_availability = new RoutineAvailabilitySettingsViewModel(m_routine, m_options.pickUsers, this);
    m_thumbnail = m_options.makeFileInput ? m_options.makeFileInput(this) : new SingleFileInputViewModel(this);
    m_thumbnail->setAllowVideo(false);
    m_thumbnail->setAllowYoutube(false);
    m_thumbnail->setShowTutorialToggle(false);
    m_thumbnail->setAttachment(m_routine->attachment);
    m_thumbnail->setOnAttachmentChanged([this](const std::optional<FileAttachment> &attachment) {
        m_routine->attachment = attachment;
        m_thumbnail->setAttachment(attachment);
    });
}

CreateRoutineGeneralFormViewModel::~CreateRoutineGeneralFormViewModel() = default;

QString CreateRoutineGeneralFormViewModel::name() const
{
    return QString::fromStdString(m_routine->localizedName());
}

QString CreateRoutineGeneralFormViewModel::description() const
{
    return QString::fromStdString(m_routine->localizedDescription().value_or(""));
}

QString CreateRoutineGeneralFormViewModel::workoutType() const
{
    return isCircuit() ? QStringLiteral("CIRCUIT") : QStringLiteral("SETS_AND_REPS");
}

bool CreateRoutineGeneralFormViewModel::isCircuit() const
{
    return m_routine->workoutType == WorkoutType::CIRCUIT;
}

void CreateRoutineGeneralFormViewModel::setName(const QString &text)
{
    m_routine->setName(text.toStdString());
    if (!m_nameError.isEmpty() && nameErrorFor(text).isEmpty()) {
        m_nameError.clear();
        emit errorsChanged();
    }
}

void CreateRoutineGeneralFormViewModel::setWorkoutType(const QString &type)
{
    const WorkoutType chosen = type == QLatin1String("CIRCUIT") ? WorkoutType::CIRCUIT : WorkoutType::SETS_AND_REPS;
    if (chosen == m_routine->workoutType)
        return;
    // The rounds stay on the routine when the field goes; it is filled from them again when it comes back.
    m_routine->workoutType = chosen;
    m_roundsText = m_routine->rounds ? QString::number(*m_routine->rounds) : QString();
    emit roundsTextChanged();
    if (!m_roundsError.isEmpty()) {
        m_roundsError.clear();
        emit errorsChanged();
    }
    emit changed();
}

void CreateRoutineGeneralFormViewModel::setRoundsText(const QString &text)
{
    if (text == m_roundsText)
        return;
    m_roundsText = text;
    m_routine->rounds = wholeNumber(text);
    emit roundsTextChanged();
    // As with the name, a shown message goes once the rounds are right; a fixed field must not stay red.
    if (!m_roundsError.isEmpty() && roundsErrorFor(text).isEmpty()) {
        m_roundsError.clear();
        emit errorsChanged();
    }
}

void CreateRoutineGeneralFormViewModel::setDescription(const QString &text)
{
    m_routine->description = text.toStdString();
}

QString CreateRoutineGeneralFormViewModel::nameErrorFor(const QString &name)
{
    return name.isEmpty() ? formTexts()->workoutName()->error() : QString();
}

QString CreateRoutineGeneralFormViewModel::roundsErrorFor(const QString &text)
{
    if (text.isEmpty())
        return formTexts()->circuitRounds()->error()->required();
    if (!wholeNumber(text))
        return formTexts()->circuitRounds()->error()->invalidNumber();
    return {};
}

bool CreateRoutineGeneralFormViewModel::validate()
{
    const QString nameError = nameErrorFor(name());
    const QString roundsError = isCircuit() ? roundsErrorFor(m_roundsText) : QString();
    if (nameError != m_nameError || roundsError != m_roundsError) {
        m_nameError = nameError;
        m_roundsError = roundsError;
        emit errorsChanged();
    }
    return nameError.isEmpty() && roundsError.isEmpty();
}

} // namespace movara
