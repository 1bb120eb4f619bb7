#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

namespace movara::schedule_questions_v4 {

/// The training days and split page ("schedule-frequency"): answered once the days are given and the split
/// is left to the program or chosen; a custom split does not enter the test.
class ProgramScheduleFrequencyPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramScheduleFrequencyPageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

/// The workout duration page ("schedule-duration"): answered once the user said whether to choose the length
/// and either a length or a time efficiency is stored.
class ProgramScheduleDurationPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramScheduleDurationPageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

/// Days, split and duration together, as the program adjustments open them.
class ProgramSchedulePageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramSchedulePageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

} // namespace movara::schedule_questions_v4
