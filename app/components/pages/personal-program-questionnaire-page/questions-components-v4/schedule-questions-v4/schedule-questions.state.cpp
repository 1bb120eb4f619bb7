#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-questions.state.h"

#include "api/functions.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-button.h"
#include "models/questionnaire-weekdays.h"
#include "models/services/model-services.h"
#include "utils/when-done.h"

namespace movara::schedule_questions_v4 {

namespace {

QString scheduleText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

int indexOrNone(const std::optional<int> &value)
{
    return value.value_or(-1);
}

} // namespace

ScheduleQuestionsState::ScheduleQuestionsState(QObject *parent)
    : AnswerMapView(parent), m_splitSource([](const Json &questionnaire) { return functions::getCustomSplitComponents(questionnaire); }),
      m_weekdayLabels(schedule_questions_v4::weekdayLabels())
{
}

ScheduleQuestionsState::~ScheduleQuestionsState() = default;

void ScheduleQuestionsState::setChecksCustomSplitReset(bool checks)
{
    if (m_checksCustomSplitReset == checks)
        return;
    m_checksCustomSplitReset = checks;
    emit questionnaireChanged();
}

void ScheduleQuestionsState::setIsSingleWorkout(bool value)
{
    if (m_isSingleWorkout == value)
        return;
    m_isSingleWorkout = value;
    emit changed();
}

void ScheduleQuestionsState::setOffersSeparateDuration(bool value)
{
    if (m_offersSeparateDuration == value)
        return;
    m_offersSeparateDuration = value;
    emit changed();
}

void ScheduleQuestionsState::setOffersDurationSummary(bool value)
{
    if (m_offersDurationSummary == value)
        return;
    m_offersDurationSummary = value;
    emit changed();
}

CommonDialogs *ScheduleQuestionsState::dialogs() const
{
    return m_dialogs ? m_dialogs : QuestionnaireServices::current().dialogs();
}

bool ScheduleQuestionsState::frequencyMode() const
{
    return isFrequencyMode(map());
}

QVariantList ScheduleQuestionsState::weekdayTiles() const
{
    QVariantList tiles;
    for (bool chosen : schedule_questions_v4::weekdayTiles(map()))
        tiles.append(chosen);
    return tiles;
}

bool ScheduleQuestionsState::showEveryDayHint() const
{
    return schedule_questions_v4::showEveryDayHint(map());
}

QStringList ScheduleQuestionsState::frequencyOptions() const
{
    return {"1x", "2x", "3x", "4x", "5x", "6x"};
}

int ScheduleQuestionsState::frequencyIndex() const
{
    return indexOrNone(intAnswer(map(), {"schedule", "frequency"}));
}

int ScheduleQuestionsState::chooseSplitIndex() const
{
    return indexOrNone(intAnswer(map(), {"schedule", "chooseSplit"}));
}

int ScheduleQuestionsState::splitIndex() const
{
    return indexOrNone(intAnswer(map(), {"schedule", "split"}));
}

bool ScheduleQuestionsState::hasCustomSplit() const
{
    return movara::hasCustomSplit(map());
}

int ScheduleQuestionsState::specifyDurationIndex() const
{
    return indexOrNone(intAnswer(map(), {"schedule", "specifyDuration"}));
}

QStringList ScheduleQuestionsState::durationLabels() const
{
    QStringList labels;
    for (const std::string &label : workoutDurationLabels())
        labels.append(QString::fromStdString(label));
    return labels;
}

int ScheduleQuestionsState::durationIndex() const
{
    return indexOrNone(intAnswer(map(), {"schedule", "duration"}));
}

QString ScheduleQuestionsState::durationTitle() const
{
    return scheduleText(m_isSingleWorkout ? "questionnaire.schedule.howLongWorkout" : "questionnaire.schedule.durationSelection");
}

QString ScheduleQuestionsState::durationNote() const
{
    return QString::fromStdString(workoutDurationNote(map(), m_isSingleWorkout));
}

int ScheduleQuestionsState::timeEfficiencyIndex() const
{
    return indexOrNone(intAnswer(map(), {"philosophy", "timeEfficiency"}));
}

bool ScheduleQuestionsState::showSeparateDurationOption() const
{
    return m_offersSeparateDuration && hasMobilityOrHandstand(map());
}

bool ScheduleQuestionsState::durationExcluding() const
{
    return durationExcludingMobilityAndHandstand(map());
}

bool ScheduleQuestionsState::supersets() const
{
    return supersetsWithReducedRest(map());
}

bool ScheduleQuestionsState::showDurationSummary() const
{
    return m_offersDurationSummary && hasMobilityOrHandstand(map());
}

QVariantMap ScheduleQuestionsState::answers() const
{
    return QuestionnaireAnswerMap::toVariant(map()).toMap();
}

QFuture<std::optional<bool>> ScheduleQuestionsState::onResetCustomSplit()
{
    CommonDialogs *common = dialogs();
    if (!movara::hasCustomSplit(map()))
        return QtFuture::makeReadyFuture(std::optional<bool>(true));
    if (!common)
        return QtFuture::makeReadyFuture(std::optional<bool>());
    QPromise<std::optional<bool>> promise;
    QFuture<std::optional<bool>> answer = promise.future();
    promise.start();
    whenDone(
        this,
        common->showAlertDialog(
            scheduleText("questionnaire.schedule.resetCustomSplitWarning"), scheduleText("questionnaire.schedule.resetCustomSplitTitle"),
            {DialogButton{scheduleText("questionnaire.schedule.customSplitBuilder.cancelButton"), DialogButtonStyle::Plain, false},
             DialogButton{scheduleText("questionnaire.schedule.overrideCustomSplitButton"), DialogButtonStyle::FilledAccent, true}}),
        [this, promise = std::make_shared<QPromise<std::optional<bool>>>(std::move(promise))](const QVariant &closedWith) {
            std::optional<bool> result;
            if (closedWith.typeId() == QMetaType::Bool)
                result = closedWith.toBool();
            if (result == true)
                change(clearCustomSplit);
            promise->addResult(result);
            promise->finish();
        },
        [](const std::exception &) {});
    return answer;
}

void ScheduleQuestionsState::afterResetCheck(bool noneGoesAhead, std::function<void()> go)
{
    if (!m_checksCustomSplitReset) {
        go();
        return;
    }
    whenDone(
        this, onResetCustomSplit(),
        [noneGoesAhead, go = std::move(go)](const std::optional<bool> &answer) {
            if (answer == false || (!answer && !noneGoesAhead))
                return;
            go();
        },
        [](const std::exception &) {});
}

void ScheduleQuestionsState::tapWeekday(int day)
{
    afterResetCheck(true, [this, day] { change([day](Json &answers) { toggleWeekday(answers, day); }); });
}

void ScheduleQuestionsState::chooseMode(bool useFrequency)
{
    afterResetCheck(true, [this, useFrequency] {
        change([useFrequency](Json &answers) { setUseFrequency(answers, useFrequency); });
    });
}

void ScheduleQuestionsState::chooseFrequency(int index)
{
    change([index](Json &answers) { setFrequency(answers, index); });
}

void ScheduleQuestionsState::chooseSplitPreference(int choice)
{
    afterResetCheck(false, [this, choice] {
        change([choice](Json &answers) { setChooseSplit(answers, choice); });
        if (choice == 1)
            emit answered();
    });
}

void ScheduleQuestionsState::chooseSplit(int split)
{
    change([split](Json &answers) { setSplit(answers, split); });
    emit answered();
}

void ScheduleQuestionsState::openSplitBuilder()
{
    if (m_builder)
        return;
    m_builder = new ScheduleSplitBuilderState(getCustomSplitCorrected(map()), map(), m_splitSource, dialogs(), this);
    connect(m_builder, &ScheduleSplitBuilderState::finished, this, &ScheduleQuestionsState::closeBuilder);
    holdFlowBack();
    emit builderChanged();
}

void ScheduleQuestionsState::setActions(QuestionnairePageActions *actions)
{
    if (m_actions == actions)
        return;
    if (m_actions)
        m_actions->releaseBack(this);
    m_actions = actions;
    holdFlowBack();
    emit actionsChanged();
}

void ScheduleQuestionsState::holdFlowBack()
{
    if (!m_actions || !m_builder)
        return;
    // The unsaved week is not dropped by the flow's back: the builder asks about it first.
    m_actions->holdBack(this, [this] {
        if (m_builder)
            m_builder->back();
    });
}

void ScheduleQuestionsState::closeBuilder(const std::optional<ScheduleSplitBuilderState::Split> &result)
{
    if (result)
        change([split = *result](Json &answers) { storeCustomSplit(answers, split); });
    if (m_actions)
        m_actions->releaseBack(this);
    if (m_builder) {
        m_builder->deleteLater();
        m_builder = nullptr;
        emit builderChanged();
    }
}

void ScheduleQuestionsState::askClearCustomSplit()
{
    CommonDialogs *common = dialogs();
    if (!common)
        return;
    whenDone(
        this,
        common->showAlertDialog(
            scheduleText("questionnaire.schedule.customSplitBuilder.clearConfirmMessage"),
            scheduleText("questionnaire.schedule.customSplitBuilder.clearConfirmTitle"),
            {DialogButton{scheduleText("questionnaire.schedule.customSplitBuilder.cancelButton"), DialogButtonStyle::Plain, false},
             DialogButton{scheduleText("questionnaire.schedule.customSplitBuilder.clearButton"), DialogButtonStyle::FilledAccent, true}}),
        [this](const QVariant &closedWith) {
            if (closedWith.typeId() == QMetaType::Bool && closedWith.toBool())
                change(clearCustomSplit);
        },
        [](const std::exception &) {});
}

void ScheduleQuestionsState::chooseSpecifyDuration(int choice)
{
    change([choice](Json &answers) { setSpecifyDuration(answers, choice); });
}

void ScheduleQuestionsState::chooseDuration(int index)
{
    change([index](Json &answers) { setWorkoutDuration(answers, index); });
}

void ScheduleQuestionsState::chooseTimeEfficiency(int choice)
{
    change([choice](Json &answers) { setTimeEfficiency(answers, choice); });
    emit answered();
}

void ScheduleQuestionsState::setSupersets(bool use)
{
    change([use](Json &answers) { setSupersetsWithReducedRest(answers, use); });
}

void ScheduleQuestionsState::setDurationExcluding(bool excluding)
{
    change([excluding](Json &answers) { setDurationExcludingMobilityAndHandstand(answers, excluding); });
}

} // namespace movara::schedule_questions_v4
