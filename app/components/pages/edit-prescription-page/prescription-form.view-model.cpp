#include "components/pages/edit-prescription-page/prescription-form.view-model.h"

#include "blocs/content-helpers.h"
#include "components/pages/edit-prescription-page/prescription-texts.h"
#include "components/pages/edit-prescription-page/set-specific-rows.list-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/distance-metric.h"
#include "utils/prescription-range.h"
#include "utils/utils.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace movara {

namespace {

constexpr int64_t kDefaultSetCount = 3;
constexpr int64_t kDefaultSetRest = 120;
constexpr int64_t kDefaultEmomSeconds = 60;

std::optional<int64_t> formSecondsOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

QVariant formVariantOf(const std::optional<int64_t> &value)
{
    return value ? QVariant(qint64(*value)) : QVariant();
}

/// A new entry for a set, taking over the values a set row shows from the entry it follows.
ExerciseBehavior setEntryFrom(const ExerciseBehavior &from)
{
    ExerciseBehavior entry;
    entry.rest = from.rest;
    entry.repRange = from.repRange;
    entry.repRangeMetric = from.repRangeMetric;
    entry.minRepRange = from.minRepRange;
    entry.maxRepRange = from.maxRepRange;
    entry.intensity = from.intensity;
    entry.intensityMetric = from.intensityMetric;
    entry.minIntensity = from.minIntensity;
    entry.maxIntensity = from.maxIntensity;
    return entry;
}

/// Whether the athlete entered anything for the set; such a set is not dropped without asking.
bool holdsLoggedValues(const ExerciseSet &set)
{
    // A new set already has its default height, so the height says nothing about what was logged.
    return set.reps || set.weight || set.timestamp || set.isSuccess == true || set.attachment;
}

QVariantMap previewChip(const char *icon, const QString &label)
{
    return {{QStringLiteral("icon"), QString::fromLatin1(icon)}, {QStringLiteral("label"), label}};
}

} // namespace

PrescriptionFormViewModel::PrescriptionFormViewModel(PrescriptionFormSetup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup))
{
    if (!m_setup.weightUnit)
        m_setup.weightUnit = [] { return weightMetric(); };
    if (!m_setup.distanceUnit)
        m_setup.distanceUnit = [] { return distanceMetric(); };
    if (!m_setup.showSuccess)
        m_setup.showSuccess = [](const QString &) {};
    m_rows = new SetSpecificRowsModel([this]() -> ExerciseBehavior & { return *m_setup.behavior; }, this);
    if (showSelector() && m_setup.makeSelector)
        m_selector = m_setup.makeSelector([this](const ExerciseBehavior &chosen) { applyPrescription(chosen); },
                                          selectionName(), this);
    reloadTexts();
}

PrescriptionFormViewModel::~PrescriptionFormViewModel() = default;

void PrescriptionFormViewModel::setBehavior(ExerciseBehavior *behavior)
{
    if (behavior == m_setup.behavior)
        return;
    m_setup.behavior = behavior;
    ++m_recordKey;
    reloadTexts();
    m_rows->reload();
    emit recordChanged();
    rebuild();
}

bool PrescriptionFormViewModel::showSelector() const
{
    return m_setup.showPrescriptionSelector && m_setup.isCoachingPlatform && (m_selector || m_setup.makeSelector);
}

QString PrescriptionFormViewModel::selectionName() const
{
    return QString::fromStdString(behavior().name.value_or(""));
}

bool PrescriptionFormViewModel::groupCountApplies() const
{
    return m_setup.exercise.isGiven() && m_setup.groupSetCount && (m_setup.isInSuperset || m_setup.isInCircuit);
}

QString PrescriptionFormViewModel::setsValue() const
{
    std::optional<int64_t> count;
    if (!m_setup.exercise.isGiven())
        count = behavior().setCount;
    else if (groupCountApplies())
        count = m_setup.groupSetCount;
    else if (m_setup.exercise.routine)
        count = m_setup.exercise.routine->sets;
    else
        count = m_setup.exercise.workout->setCount();
    return count ? QString::number(*count) : QString();
}

int64_t PrescriptionFormViewModel::effectiveSetCount()
{
    if (groupCountApplies())
        return *m_setup.groupSetCount;
    // With an exercise the rows follow the exercise's own sets, so that rows and sets agree.
    if (m_setup.exercise.workout)
        return m_setup.exercise.workout->setCount();
    std::optional<int64_t> &count = m_setup.exercise.routine ? m_setup.exercise.routine->sets : behavior().setCount;
    if (!count) {
        count = kDefaultSetCount;
        m_setsText = QString::number(kDefaultSetCount);
        emit setsTextChanged();
    }
    return *count;
}

std::optional<int64_t> PrescriptionFormViewModel::currentRest() const
{
    const auto timingsRest = [](const std::optional<ExerciseTimings> &timings) {
        return timings ? timings->rest : std::nullopt;
    };
    if (m_setup.exercise.routine)
        return timingsRest(m_setup.exercise.routine->exerciseTimings);
    if (m_setup.exercise.workout)
        return timingsRest(m_setup.exercise.workout->exerciseTimings);
    return behavior().rest;
}

bool PrescriptionFormViewModel::isSetSpecificEnabled() const
{
    const ExerciseBehavior &b = behavior();
    return b.setSpecifics && !b.setSpecifics->empty() && b.hasSetSpecifics();
}

QVariant PrescriptionFormViewModel::restValue() const
{
    return formVariantOf(currentRest());
}

QVariant PrescriptionFormViewModel::emomDurationValue() const
{
    return qint64(behavior().emomDuration.value_or(kDefaultEmomSeconds));
}

QString PrescriptionFormViewModel::repRangeError() const
{
    return prescriptionTexts::rangeError(m_repRangeText.toStdString());
}

int PrescriptionFormViewModel::repRangeMetricIndex() const
{
    return int(prescriptionTexts::repRangeMetricValues().indexOf(QString::fromStdString(behavior().repRangeMetric.value_or(""))));
}

QStringList PrescriptionFormViewModel::repRangeMetricLabels() const
{
    return prescriptionTexts::repRangeMetricLabels();
}

QString PrescriptionFormViewModel::intensityError() const
{
    return prescriptionTexts::rangeError(m_intensityText.toStdString(), true);
}

int PrescriptionFormViewModel::intensityMetricIndex() const
{
    return int(prescriptionTexts::intensityMetricValues().indexOf(QString::fromStdString(behavior().intensityMetric.value_or(""))));
}

QStringList PrescriptionFormViewModel::intensityMetricLabels() const
{
    return prescriptionTexts::intensityMetricLabels();
}

QString PrescriptionFormViewModel::tableRepRangeMetricLabel() const
{
    const QString label = prescriptionTexts::repRangeMetricLabel(behavior().repRangeMetric.value_or(""));
    return label.isEmpty() ? Texts::instance().coaching()->prescriptionEditor()->table()->selectMetric() : label;
}

QString PrescriptionFormViewModel::tableIntensityMetricLabel() const
{
    const QString label = prescriptionTexts::intensityMetricLabel(behavior().intensityMetric.value_or(""));
    return label.isEmpty() ? Texts::instance().coaching()->prescriptionEditor()->table()->selectMetric() : label;
}

bool PrescriptionFormViewModel::isEmom() const
{
    return behavior().isEmom == true;
}

bool PrescriptionFormViewModel::useRepGoal() const
{
    return behavior().useRepGoal == true;
}

bool PrescriptionFormViewModel::useSecondsGoal() const
{
    return behavior().useSecondsGoal == true;
}

QVariant PrescriptionFormViewModel::goalValue() const
{
    return formVariantOf(behavior().goal);
}

bool PrescriptionFormViewModel::progressiveOverloadOn() const
{
    return behavior().enableProgressiveOverload.value_or(true);
}

QVariantList PrescriptionFormViewModel::previewChips() const
{
    auto *chips = Texts::instance().coaching()->prescriptionEditor()->chips();
    const ExerciseBehavior &b = behavior();
    bool isStatic = false, isBand = false, isWeighted = false;
    if (m_setup.exercise.routine) {
        const ExercisePreset &preset = m_setup.exercise.routine->getPreset();
        isStatic = preset.isStatic == true;
        isBand = preset.enableBandAssisted == true;
        isWeighted = m_setup.exercise.routine->isWeightedExercise();
    } else if (m_setup.exercise.workout) {
        const ExercisePreset &preset = m_setup.exercise.workout->getPreset();
        isStatic = preset.isStatic == true;
        isBand = preset.enableBandAssisted == true;
        isWeighted = m_setup.exercise.workout->isWeightedExercise();
    }
    std::string metric = b.repRangeMetric.value_or("");
    if (metric.empty())
        metric = "Reps";
    QVariantList out;
    if (metric == "Distance")
        out.push_back(previewChip("straighten", QString::fromStdString(m_setup.distanceUnit())));
    else if (metric == "Sec." || metric == "TM" || b.useSecondsGoal == true || (metric == "Reps" && isStatic))
        out.push_back(previewChip("timer", chips->seconds()));
    else
        out.push_back(previewChip("sell", chips->reps()));
    if (isWeighted)
        out.push_back(previewChip("fitness_center", QString::fromStdString(m_setup.weightUnit())));
    if (b.intensity && !b.intensity->empty())
        out.push_back(previewChip("speed", b.intensityMetric && !b.intensityMetric->empty() ? QString::fromStdString(*b.intensityMetric)
                                                                                      : chips->rir()));
    if (isBand)
        out.push_back(previewChip("circle", chips->band()));
    if (b.isEmom == true)
        out.push_back(previewChip("timer", chips->emom(QString::number(b.emomDuration.value_or(kDefaultEmomSeconds)))));
    return out;
}

bool PrescriptionFormViewModel::bilateralHintVisible() const
{
    if (m_setup.exercise.routine)
        return m_setup.exercise.routine->getPreset().isBilateral == true;
    if (m_setup.exercise.workout)
        return m_setup.exercise.workout->getPreset().isBilateral == true;
    return false;
}

void PrescriptionFormViewModel::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit expandedChanged();
}

void PrescriptionFormViewModel::writeSetCount(std::optional<int64_t> count)
{
    if (m_setup.exercise.routine)
        m_setup.exercise.routine->sets = count;
    else if (!m_setup.exercise.isGiven())
        behavior().setCount = count;
}

void PrescriptionFormViewModel::editSets(const QString &text)
{
    m_setsText = text;
    emit setsTextChanged();
    // Logged sets are only touched once the count is committed: typing "12" passes through "1".
    if (m_setup.exercise.workout || groupCountApplies())
        return;
    writeSetCount(prescription::wholeNumber(text.toStdString()));
    syncSetSpecificsCount();
    rebuild();
}

void PrescriptionFormViewModel::commitSets()
{
    BaseExerciseWorkout *workout = m_setup.exercise.workout;
    if (!workout || groupCountApplies())
        return;
    const auto wanted = prescription::wholeNumber(m_setsText.toStdString());
    // An empty field says nothing about the logged sets; it shows their number again.
    if (!wanted) {
        m_setsText = setsValue();
        emit setsTextChanged();
        return;
    }
    if (*wanted < workout->setCount()) {
        const auto kept = static_cast<std::ptrdiff_t>(content::firstLoggedEntryBeyond(*workout, *wanted));
        const bool dropsValues = std::any_of(workout->sets.begin() + kept, workout->sets.end(), holdsLoggedValues);
        if (dropsValues) {
            m_pendingLoggedCount = *wanted;
            m_setsQuestion = Texts::instance().coaching()->prescriptionEditor()->trimMessage(QString::number(*wanted));
            emit setsQuestionChanged();
            return;
        }
    }
    applyLoggedSetCount(*wanted);
}

void PrescriptionFormViewModel::applyLoggedSetCount(int64_t count)
{
    BaseExerciseWorkout &workout = *m_setup.exercise.workout;
    for (int64_t logged = workout.setCount(); logged < count; ++logged)
        workout.addSet();
    content::trimLoggedSets(workout, count);
    m_setsText = setsValue();
    emit setsTextChanged();
    syncSetSpecificsCount();
    rebuild();
}

void PrescriptionFormViewModel::answerSetsQuestion(bool drop)
{
    if (!m_pendingLoggedCount)
        return;
    const int64_t count = *std::exchange(m_pendingLoggedCount, std::nullopt);
    m_setsQuestion.clear();
    emit setsQuestionChanged();
    if (drop) {
        applyLoggedSetCount(count);
    } else {
        m_setsText = setsValue();
        emit setsTextChanged();
    }
}

void PrescriptionFormViewModel::syncSetSpecificsCount()
{
    ExerciseBehavior &b = behavior();
    if (!isSetSpecificEnabled() || !b.setSpecifics)
        return;
    const int64_t n = effectiveSetCount();
    if (n == 0)
        return;
    auto &entries = *b.setSpecifics;
    if (int64_t(entries.size()) < n) {
        const ExerciseBehavior last = entries.empty() ? ExerciseBehavior() : entries.back();
        while (int64_t(entries.size()) < n)
            entries.push_back(entries.empty() ? ExerciseBehavior() : setEntryFrom(last));
    } else if (int64_t(entries.size()) > n) {
        entries.resize(static_cast<size_t>(n));
    }
    m_rows->follow();
}

void PrescriptionFormViewModel::initializeSetSpecifics()
{
    const int64_t n = effectiveSetCount();
    if (n == 0)
        return;
    ExerciseBehavior &b = behavior();
    if (b.setSpecifics && int64_t(b.setSpecifics->size()) == n)
        return;
    ExerciseBehavior from = b;
    from.rest = currentRest().value_or(kDefaultSetRest);
    b.setSpecifics = std::vector<ExerciseBehavior>(static_cast<size_t>(n), setEntryFrom(from));
    m_rows->reload();
}

void PrescriptionFormViewModel::cleanupSetSpecifics()
{
    behavior().setSpecifics.reset();
    m_rows->reload();
}

void PrescriptionFormViewModel::toggleSetSpecific()
{
    if (isSetSpecificEnabled())
        cleanupSetSpecifics();
    else
        initializeSetSpecifics();
    rebuild();
}

void PrescriptionFormViewModel::editRepRange(const QString &text)
{
    ExerciseBehavior &b = behavior();
    m_repRangeText = text;
    b.repRange = text.toStdString();
    prescription::readRange(*b.repRange, b.minRepRange, b.maxRepRange);
    emit errorsChanged();
}

void PrescriptionFormViewModel::chooseRepRangeMetric(int index)
{
    const auto &values = prescriptionTexts::repRangeMetricValues();
    if (index < 0 || index >= values.size())
        return;
    behavior().repRangeMetric = values.at(index).toStdString();
    rebuild();
}

void PrescriptionFormViewModel::editIntensity(const QString &text)
{
    ExerciseBehavior &b = behavior();
    m_intensityText = text;
    b.intensity = text.toStdString();
    prescription::readRange(*b.intensity, b.minIntensity, b.maxIntensity);
    emit errorsChanged();
    // The input preview shows an intensity chip once there is an intensity.
    rebuild();
}

void PrescriptionFormViewModel::chooseIntensityMetric(int index)
{
    const auto &values = prescriptionTexts::intensityMetricValues();
    if (index < 0 || index >= values.size())
        return;
    behavior().intensityMetric = values.at(index).toStdString();
    rebuild();
}

void PrescriptionFormViewModel::editRest(const QVariant &seconds)
{
    const auto rest = formSecondsOf(seconds);
    const auto writeInto = [&rest](std::optional<ExerciseTimings> &timings) {
        if (!timings)
            timings = ExerciseTimings();
        timings->rest = rest;
    };
    if (m_setup.exercise.routine)
        writeInto(m_setup.exercise.routine->exerciseTimings);
    else if (m_setup.exercise.workout)
        writeInto(m_setup.exercise.workout->exerciseTimings);
    else
        behavior().rest = rest;
}

void PrescriptionFormViewModel::chooseTableRepRangeMetric(int index)
{
    const auto &values = prescriptionTexts::repRangeMetricValues();
    if (index < 0 || index >= values.size())
        return;
    ExerciseBehavior &b = behavior();
    b.repRangeMetric = values.at(index).toStdString();
    if (b.setSpecifics)
        for (ExerciseBehavior &entry : *b.setSpecifics)
            entry.repRangeMetric = b.repRangeMetric;
    rebuild();
}

void PrescriptionFormViewModel::chooseTableIntensityMetric(int index)
{
    const auto &values = prescriptionTexts::intensityMetricValues();
    if (index < 0 || index >= values.size())
        return;
    ExerciseBehavior &b = behavior();
    b.intensityMetric = values.at(index).toStdString();
    if (b.setSpecifics)
        for (ExerciseBehavior &entry : *b.setSpecifics)
            entry.intensityMetric = b.intensityMetric;
    rebuild();
}

void PrescriptionFormViewModel::appendCopyOfLastRow()
{
    ExerciseBehavior &b = behavior();
    if (!b.setSpecifics)
        b.setSpecifics.emplace();
    b.setSpecifics->push_back(b.setSpecifics->empty() ? ExerciseBehavior() : setEntryFrom(b.setSpecifics->back()));
}

void PrescriptionFormViewModel::afterRowCountChange()
{
    const auto count = int64_t(behavior().setSpecifics ? behavior().setSpecifics->size() : 0);
    writeSetCount(count);
    m_setsText = QString::number(count);
    emit setsTextChanged();
    m_rows->follow();
    rebuild();
}

void PrescriptionFormViewModel::addSetRow()
{
    appendCopyOfLastRow();
    afterRowCountChange();
}

void PrescriptionFormViewModel::removeSetRow()
{
    ExerciseBehavior &b = behavior();
    if (!b.setSpecifics || b.setSpecifics->size() <= 1)
        return;
    b.setSpecifics->pop_back();
    afterRowCountChange();
}

void PrescriptionFormViewModel::toggleEmom()
{
    ExerciseBehavior &b = behavior();
    b.isEmom = b.isEmom != true;
    if (*b.isEmom && !b.emomDuration)
        b.emomDuration = kDefaultEmomSeconds;
    rebuild();
}

void PrescriptionFormViewModel::editEmomDuration(const QVariant &seconds)
{
    const auto value = formSecondsOf(seconds);
    behavior().emomDuration = value && *value > 0 ? *value : kDefaultEmomSeconds;
    rebuild();
}

void PrescriptionFormViewModel::addRepGoal()
{
    behavior().useRepGoal = true;
    rebuild();
}

void PrescriptionFormViewModel::addTimeGoal()
{
    behavior().useSecondsGoal = true;
    rebuild();
}

void PrescriptionFormViewModel::removeRepGoal()
{
    behavior().useRepGoal = false;
    rebuild();
}

void PrescriptionFormViewModel::removeTimeGoal()
{
    behavior().useSecondsGoal = false;
    rebuild();
}

void PrescriptionFormViewModel::editRepGoal(const QString &text)
{
    m_repGoalText = text;
    behavior().goal = prescription::wholeNumber(text.toStdString());
}

void PrescriptionFormViewModel::editTimeGoal(const QVariant &seconds)
{
    behavior().goal = formSecondsOf(seconds);
}

void PrescriptionFormViewModel::toggleProgressiveOverload()
{
    ExerciseBehavior &b = behavior();
    b.enableProgressiveOverload = !b.enableProgressiveOverload.value_or(true);
    rebuild();
}

void PrescriptionFormViewModel::editCoachInstruction(const QString &text)
{
    m_coachInstructionText = text;
    behavior().coachInstruction = text.isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString());
}

void PrescriptionFormViewModel::applyPrescription(const ExerciseBehavior &prescription)
{
    if (m_setup.exercise.routine) {
        content::applyPrescription(*m_setup.exercise.routine, prescription);
        m_setup.behavior = &*m_setup.exercise.routine->behavior;
    } else if (m_setup.exercise.workout) {
        content::applyPrescription(*m_setup.exercise.workout, prescription);
        m_setup.behavior = &*m_setup.exercise.workout->behavior;
    } else {
        return;
    }
    ++m_recordKey;
    reloadTexts();
    m_rows->reload();
    emit recordChanged();
    rebuild();
    auto *texts = Texts::instance().editRoutine()->baseExerciseProgramming()->prescription();
    m_setup.showSuccess(texts->applied(prescription.name ? QString::fromStdString(*prescription.name) : texts->unnamed()));
}

bool PrescriptionFormViewModel::validate()
{
    emit errorsChanged();
    if (isSetSpecificEnabled())
        return m_rows->isValid();
    return repRangeError().isEmpty() && intensityError().isEmpty();
}

void PrescriptionFormViewModel::reloadTexts()
{
    const ExerciseBehavior &b = behavior();
    m_setsText = setsValue();
    m_repRangeText = QString::fromStdString(b.repRange.value_or(""));
    m_intensityText = QString::fromStdString(b.intensity.value_or(""));
    m_repGoalText = b.goal ? QString::number(*b.goal) : QString();
    m_coachInstructionText = QString::fromStdString(b.coachInstruction.value_or(""));
    emit setsTextChanged();
    emit textsReloaded();
    emit errorsChanged();
}

void PrescriptionFormViewModel::rebuild()
{
    emit changed();
}

} // namespace movara
