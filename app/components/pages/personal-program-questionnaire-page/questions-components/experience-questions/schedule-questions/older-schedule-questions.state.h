#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/answer-map.view.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::questions_components {

/// What the older training days, split and workout duration questions show and do, over the one answer
/// map: every value is read from the map, every answer is written into it at once, with no check before a
/// change. Their texts are fixed English ones, the same in every language.
class OlderScheduleQuestionsState : public AnswerMapView {
    Q_OBJECT
    QML_ELEMENT
    // The questions' fixed texts, the same in every language.
    Q_PROPERTY(QString weekdayTitle MEMBER m_weekdayTitle CONSTANT)
    Q_PROPERTY(QString everyDayHint MEMBER m_everyDayHint CONSTANT)
    Q_PROPERTY(QStringList modeSwitch MEMBER m_modeSwitch CONSTANT)
    Q_PROPERTY(QString frequencyTitle MEMBER m_frequencyTitle CONSTANT)
    Q_PROPERTY(QStringList frequencyOptions MEMBER m_frequencyOptions CONSTANT)
    Q_PROPERTY(QString splitPreferenceTitle MEMBER m_splitPreferenceTitle CONSTANT)
    Q_PROPERTY(QStringList splitPreferenceOptions MEMBER m_splitPreferenceOptions CONSTANT)
    Q_PROPERTY(QString splitTitle MEMBER m_splitTitle CONSTANT)
    Q_PROPERTY(QStringList splitOptions MEMBER m_splitOptions CONSTANT)
    Q_PROPERTY(QString specifyDurationTitle MEMBER m_specifyDurationTitle CONSTANT)
    Q_PROPERTY(QStringList specifyDurationOptions MEMBER m_specifyDurationOptions CONSTANT)
    Q_PROPERTY(QString timeEfficiencyTitle MEMBER m_timeEfficiencyTitle CONSTANT)
    Q_PROPERTY(QStringList timeEfficiencyOptions MEMBER m_timeEfficiencyOptions CONSTANT)
    Q_PROPERTY(QStringList timeEfficiencySubtitles MEMBER m_timeEfficiencySubtitles CONSTANT)
    Q_PROPERTY(QString durationTitle MEMBER m_durationTitle CONSTANT)
    Q_PROPERTY(QStringList durationOptions MEMBER m_durationOptions CONSTANT)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    Q_PROPERTY(bool frequencyMode READ frequencyMode NOTIFY changed)
    Q_PROPERTY(QVariantList weekdayTiles READ weekdayTiles NOTIFY changed)
    Q_PROPERTY(bool showEveryDayHint READ showEveryDayHint NOTIFY changed)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex NOTIFY changed)
    Q_PROPERTY(int chooseSplitIndex READ chooseSplitIndex NOTIFY changed)
    /// The split options are asked only while the user chooses the split.
    Q_PROPERTY(bool showSplitSelection READ showSplitSelection NOTIFY changed)
    Q_PROPERTY(int splitIndex READ splitIndex NOTIFY changed)
    Q_PROPERTY(int specifyDurationIndex READ specifyDurationIndex NOTIFY changed)
    /// The lengths follow the first duration question only while the user chooses the length; otherwise
    /// the time-efficiency question does.
    Q_PROPERTY(bool showDurationOptions READ showDurationOptions NOTIFY changed)
    Q_PROPERTY(int durationIndex READ durationIndex NOTIFY changed)
    Q_PROPERTY(bool durationOptionsTakeTaps READ durationOptionsTakeTaps NOTIFY changed)
    Q_PROPERTY(int timeEfficiencyIndex READ timeEfficiencyIndex NOTIFY changed)
public:
    explicit OlderScheduleQuestionsState(QObject *parent = nullptr);

    QStringList weekdayLabels() const { return m_weekdayLabels; }
    bool frequencyMode() const;
    QVariantList weekdayTiles() const;
    bool showEveryDayHint() const;
    int frequencyIndex() const;
    int chooseSplitIndex() const;
    bool showSplitSelection() const { return chooseSplitIndex() == 0; }
    int splitIndex() const;
    int specifyDurationIndex() const;
    bool showDurationOptions() const { return specifyDurationIndex() == 0; }
    int durationIndex() const;
    bool durationOptionsTakeTaps() const;
    int timeEfficiencyIndex() const;

    Q_INVOKABLE void tapWeekday(int day);
    Q_INVOKABLE void chooseMode(bool useFrequency);
    Q_INVOKABLE void chooseFrequency(int index);
    Q_INVOKABLE void chooseSplitPreference(int choice);
    Q_INVOKABLE void chooseSplit(int split);
    Q_INVOKABLE void chooseSpecifyDuration(int choice);
    /// Ignored unless the lengths take taps.
    Q_INVOKABLE void chooseDuration(int index);
    Q_INVOKABLE void chooseTimeEfficiency(int choice);

signals:
    /// An answer that completes its question: the program's split, a chosen split or a time efficiency.
    void answered();
    /// A workout length was stored.
    void durationChosen();

private:
    QStringList m_weekdayLabels;
    QString m_weekdayTitle = QStringLiteral("On what weekdays\ndo you want to workout?");
    QString m_everyDayHint = QStringLiteral("We recommend against training every day due to recovery reasons.");
    QStringList m_modeSwitch = {QStringLiteral("Select Weekdays"), QStringLiteral("Select #Workouts/Week")};
    QString m_frequencyTitle = QStringLiteral("How often do you\nwant to train in a week?");
    QStringList m_frequencyOptions = {"1x", "2x", "3x", "4x", "5x", "6x"};
    QString m_splitPreferenceTitle = QStringLiteral("Do you have a preferred Workout Split?");
    QStringList m_splitPreferenceOptions = {QStringLiteral("Let me choose my Workout Split"),
                                            QStringLiteral("Choose optimal Workout Split for me")};
    QString m_splitTitle = QStringLiteral("What Workout Split do you want to follow?");
    QStringList m_splitOptions = {"Choose Optimal for me", "Full Body", "Upper Body/Lower Body", "Push/Pull",
                                  "Push/Pull/Legs"};
    QString m_specifyDurationTitle = QStringLiteral("Do you want to specify your average workout duration?");
    QStringList m_specifyDurationOptions = {QStringLiteral("Let me choose workout duration"),
                                            QStringLiteral("Choose optimal workout duration for me")};
    QString m_timeEfficiencyTitle = QStringLiteral("How time effective do you want to train?");
    QStringList m_timeEfficiencyOptions = {"Comprehensive Training", "Balanced Time Efficiency", "Maximal Time Efficiency"};
    QStringList m_timeEfficiencySubtitles = {
        QStringLiteral("I want to reach my maximum potential and willing to dedicate enough time"),
        QStringLiteral("I want to train as time effective as possible while seeing great results"),
        QStringLiteral("I want to train as little as possible while still seeing good results")};
    QString m_durationTitle = QStringLiteral("How long should your workouts take on average?");
    QStringList m_durationOptions;
};

} // namespace movara::questions_components
