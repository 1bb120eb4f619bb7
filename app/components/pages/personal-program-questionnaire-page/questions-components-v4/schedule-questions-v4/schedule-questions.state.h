#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/answer-map.view.h"
#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/schedule-split-builder.state.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {
class CommonDialogs;
class QuestionnaireAnswerMap;
} // namespace movara

namespace movara::schedule_questions_v4 {

/// What the training days, split, custom split and workout duration questions show and do, over the one
/// answer map: every value is read from the map, every answer is written into it at once. Changes of days,
/// mode and split preference first pass the reset check, which the training days page supplies while a
/// custom split would be lost: true goes ahead, false cancels, none (a dismissed dialog) lets a day or mode
/// change through but cancels a change of the split preference.
class ScheduleQuestionsState : public AnswerMapView {
    Q_OBJECT
    QML_ELEMENT
    /// Ask before a change that would drop a stored custom split.
    Q_PROPERTY(bool checksCustomSplitReset READ checksCustomSplitReset WRITE setChecksCustomSplitReset NOTIFY questionnaireChanged)
    /// The duration question is about one generated workout rather than the program's average one.
    Q_PROPERTY(bool isSingleWorkout READ isSingleWorkout WRITE setIsSingleWorkout NOTIFY changed)
    Q_PROPERTY(bool offersSeparateDuration READ offersSeparateDuration WRITE setOffersSeparateDuration NOTIFY changed)
    Q_PROPERTY(bool offersDurationSummary READ offersDurationSummary WRITE setOffersDurationSummary NOTIFY changed)

    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    Q_PROPERTY(bool frequencyMode READ frequencyMode NOTIFY changed)
    Q_PROPERTY(QVariantList weekdayTiles READ weekdayTiles NOTIFY changed)
    Q_PROPERTY(bool showEveryDayHint READ showEveryDayHint NOTIFY changed)
    Q_PROPERTY(QStringList frequencyOptions READ frequencyOptions CONSTANT)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex NOTIFY changed)
    Q_PROPERTY(int chooseSplitIndex READ chooseSplitIndex NOTIFY changed)
    Q_PROPERTY(bool showSplitSelection READ showSplitSelection NOTIFY changed)
    Q_PROPERTY(int splitIndex READ splitIndex NOTIFY changed)
    Q_PROPERTY(bool hasCustomSplit READ hasCustomSplit NOTIFY changed)

    Q_PROPERTY(int specifyDurationIndex READ specifyDurationIndex NOTIFY changed)
    Q_PROPERTY(bool showDurationOptions READ showDurationOptions NOTIFY changed)
    Q_PROPERTY(QStringList durationLabels READ durationLabels CONSTANT)
    Q_PROPERTY(int durationIndex READ durationIndex NOTIFY changed)
    Q_PROPERTY(QString durationTitle READ durationTitle NOTIFY changed)
    Q_PROPERTY(QString durationNote READ durationNote NOTIFY changed)
    Q_PROPERTY(int timeEfficiencyIndex READ timeEfficiencyIndex NOTIFY changed)
    Q_PROPERTY(bool showSeparateDurationOption READ showSeparateDurationOption NOTIFY changed)
    Q_PROPERTY(bool durationExcluding READ durationExcluding NOTIFY changed)
    Q_PROPERTY(bool supersets READ supersets NOTIFY changed)
    Q_PROPERTY(bool showDurationSummary READ showDurationSummary NOTIFY changed)
    /// The whole map as QML holds it, for the duration summary.
    Q_PROPERTY(QVariantMap answers READ answers NOTIFY changed)
    /// The open split builder; null while none is open.
    Q_PROPERTY(movara::ScheduleSplitBuilderState *builder READ builder NOTIFY builderChanged)
    /// The flow's moves; while the builder is open the flow's back goes through the builder's own leave.
    Q_PROPERTY(movara::QuestionnairePageActions *actions READ actions WRITE setActions NOTIFY actionsChanged)
public:
    /// Answers true (go ahead), false (cancel) or none (dismissed).
    using ResetCheck = std::function<QFuture<std::optional<bool>>()>;

    explicit ScheduleQuestionsState(QObject *parent = nullptr);
    ~ScheduleQuestionsState() override;

    bool checksCustomSplitReset() const { return m_checksCustomSplitReset; }
    void setChecksCustomSplitReset(bool checks);
    bool isSingleWorkout() const { return m_isSingleWorkout; }
    void setIsSingleWorkout(bool value);
    bool offersSeparateDuration() const { return m_offersSeparateDuration; }
    void setOffersSeparateDuration(bool value);
    bool offersDurationSummary() const { return m_offersDurationSummary; }
    void setOffersDurationSummary(bool value);
    /// Replaces the dialogs of the process (tests); null uses those of the process.
    void setDialogs(CommonDialogs *dialogs) { m_dialogs = dialogs; }
    /// Replaces the split function behind the builder's recommendation (tests).
    void setSplitSource(ScheduleSplitBuilderState::SplitSource source) { m_splitSource = std::move(source); }

    QStringList weekdayLabels() const { return m_weekdayLabels; }
    bool frequencyMode() const;
    QVariantList weekdayTiles() const;
    bool showEveryDayHint() const;
    QStringList frequencyOptions() const;
    int frequencyIndex() const;
    int chooseSplitIndex() const;
    bool showSplitSelection() const { return chooseSplitIndex() == 0; }
    int splitIndex() const;
    bool hasCustomSplit() const;
    int specifyDurationIndex() const;
    bool showDurationOptions() const { return specifyDurationIndex() == 0; }
    QStringList durationLabels() const;
    int durationIndex() const;
    QString durationTitle() const;
    QString durationNote() const;
    int timeEfficiencyIndex() const;
    bool showSeparateDurationOption() const;
    bool durationExcluding() const;
    bool supersets() const;
    bool showDurationSummary() const;
    QVariantMap answers() const;
    ScheduleSplitBuilderState *builder() const { return m_builder; }
    QuestionnairePageActions *actions() const { return m_actions; }
    void setActions(QuestionnairePageActions *actions);

    /// The check before a change that drops a custom split: true at once without one, else the question
    /// whether to delete it, whose "Override Custom Split" clears it.
    QFuture<std::optional<bool>> onResetCustomSplit();

    Q_INVOKABLE void tapWeekday(int day);
    Q_INVOKABLE void chooseMode(bool useFrequency);
    Q_INVOKABLE void chooseFrequency(int index);
    Q_INVOKABLE void chooseSplitPreference(int choice);
    Q_INVOKABLE void chooseSplit(int split);
    Q_INVOKABLE void openSplitBuilder();
    Q_INVOKABLE void askClearCustomSplit();
    Q_INVOKABLE void chooseSpecifyDuration(int choice);
    Q_INVOKABLE void chooseDuration(int index);
    Q_INVOKABLE void chooseTimeEfficiency(int choice);
    Q_INVOKABLE void setSupersets(bool use);
    Q_INVOKABLE void setDurationExcluding(bool excluding);

signals:
    void builderChanged();
    void actionsChanged();
    /// An answer that completes its question: a split choice or a time-efficiency choice.
    void answered();

private:
    void holdFlowBack();
    /// Runs `go` once the reset check lets the change through; `noneGoesAhead` for a dismissed dialog.
    void afterResetCheck(bool noneGoesAhead, std::function<void()> go);
    CommonDialogs *dialogs() const;
    void closeBuilder(const std::optional<ScheduleSplitBuilderState::Split> &result);

    bool m_checksCustomSplitReset = false;
    bool m_isSingleWorkout = false;
    bool m_offersSeparateDuration = false;
    bool m_offersDurationSummary = true;
    CommonDialogs *m_dialogs = nullptr;
    ScheduleSplitBuilderState::SplitSource m_splitSource;
    QStringList m_weekdayLabels;
    QPointer<ScheduleSplitBuilderState> m_builder;
    QPointer<QuestionnairePageActions> m_actions;
};

} // namespace movara::schedule_questions_v4
