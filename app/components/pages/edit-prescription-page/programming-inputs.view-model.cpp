#include "components/pages/edit-prescription-page/programming-inputs.view-model.h"

#include "components/pages/edit-prescription-page/prescription-texts.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "utils/logging.h"
#include "utils/prescription-range.h"

namespace movara {

namespace {

/// Writes the typed range and its bounds; text with more than one "-" keeps the bounds it had.
void writeProgrammingRange(const QString &text, std::optional<std::string> &stored, std::optional<int64_t> &min,
                           std::optional<int64_t> &max)
{
    stored = text.toStdString();
    if (!prescription::readRange(*stored, min, max))
        log().warning("Can't infer rep range values");
}

} // namespace

ProgrammingInputsViewModel::ProgrammingInputsViewModel(ExerciseBehavior *behavior, std::function<void()> onChanged, QObject *parent)
    : QObject(parent), m_behavior(behavior), m_onChanged(std::move(onChanged)),
      m_repRangeText(QString::fromStdString(behavior->repRange.value_or(""))),
      m_intensityText(QString::fromStdString(behavior->intensity.value_or("")))
{
}

QString ProgrammingInputsViewModel::repRangeError() const
{
    return prescriptionTexts::rangeError(m_repRangeText.toStdString());
}

int ProgrammingInputsViewModel::repRangeMetricIndex() const
{
    return int(prescriptionTexts::repRangeMetricValues().indexOf(QString::fromStdString(m_behavior->repRangeMetric.value_or(""))));
}

QStringList ProgrammingInputsViewModel::repRangeMetricLabels() const
{
    return prescriptionTexts::repRangeMetricLabels();
}

QString ProgrammingInputsViewModel::intensityError() const
{
    return prescriptionTexts::rangeError(m_intensityText.toStdString(), true);
}

int ProgrammingInputsViewModel::intensityMetricIndex() const
{
    return int(prescriptionTexts::intensityMetricValues().indexOf(QString::fromStdString(m_behavior->intensityMetric.value_or(""))));
}

QStringList ProgrammingInputsViewModel::intensityMetricLabels() const
{
    return prescriptionTexts::intensityMetricLabels();
}

bool ProgrammingInputsViewModel::useRepGoal() const
{
    return m_behavior->useRepGoal == true;
}

bool ProgrammingInputsViewModel::useSecondsGoal() const
{
    return m_behavior->useSecondsGoal == true;
}

QString ProgrammingInputsViewModel::goalText() const
{
    return m_behavior->goal ? QString::number(*m_behavior->goal) : QString();
}

void ProgrammingInputsViewModel::report()
{
    // Every change counts as an edit of the owner's configuration, the metric and goal choices included.
    if (m_onChanged)
        m_onChanged();
}

void ProgrammingInputsViewModel::editRepRange(const QString &text)
{
    m_repRangeText = text;
    writeProgrammingRange(text, m_behavior->repRange, m_behavior->minRepRange, m_behavior->maxRepRange);
    emit textsChanged();
    report();
}

void ProgrammingInputsViewModel::chooseRepRangeMetric(int index)
{
    const auto &values = prescriptionTexts::repRangeMetricValues();
    if (index < 0 || index >= values.size())
        return;
    m_behavior->repRangeMetric = values.at(index).toStdString();
    emit changed();
    report();
}

void ProgrammingInputsViewModel::editIntensity(const QString &text)
{
    m_intensityText = text;
    writeProgrammingRange(text, m_behavior->intensity, m_behavior->minIntensity, m_behavior->maxIntensity);
    emit textsChanged();
    report();
}

void ProgrammingInputsViewModel::chooseIntensityMetric(int index)
{
    const auto &values = prescriptionTexts::intensityMetricValues();
    if (index < 0 || index >= values.size())
        return;
    m_behavior->intensityMetric = values.at(index).toStdString();
    emit changed();
    report();
}

void ProgrammingInputsViewModel::addRepGoal()
{
    m_behavior->useRepGoal = true;
    emit changed();
    report();
}

void ProgrammingInputsViewModel::addTimeGoal()
{
    m_behavior->useSecondsGoal = true;
    emit changed();
    report();
}

void ProgrammingInputsViewModel::removeRepGoal()
{
    m_behavior->useRepGoal = false;
    emit changed();
    report();
}

void ProgrammingInputsViewModel::removeTimeGoal()
{
    m_behavior->useSecondsGoal = false;
    emit changed();
    report();
}

void ProgrammingInputsViewModel::editRepGoal(const QString &text)
{
    m_behavior->goal = prescription::wholeNumber(text.toStdString());
    report();
}

void ProgrammingInputsViewModel::editTimeGoal(const QString &text)
{
    m_behavior->goal = prescription::wholeNumber(text.toStdString());
    report();
}

} // namespace movara
