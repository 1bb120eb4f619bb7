#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/answer-map.view.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara::questions_components {

/// What the older training days, split and workout duration questions show and do, over the one answer
/// map: every value is read from the map, every answer is written into it at once, with no check before a
/// change. Their texts are fixed English ones, the same in every language.
class OlderScheduleQuestionsState : public AnswerMapView {
    Q_OBJECT
    QML_ELEMENT
    /// The questions' fixed texts by name ("weekdayTitle", "splitOptions", ...).
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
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

    static QVariantMap texts();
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
};

} // namespace movara::questions_components
