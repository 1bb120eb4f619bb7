#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

namespace movara::questions_components {

/// An older schedule page: its answered test over the map, and the flow's next move alone for a continue
/// whose layout already raised the answered event.
class OlderSchedulePage : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QuestionnaireInputPage::QuestionnaireInputPage;

    Q_INVOKABLE void goNext() const;
};

/// The training days page ("schedule-frequency"): answered by the days alone, with no split question.
class ProgramScheduleFrequencyPageState : public OlderSchedulePage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramScheduleFrequencyPageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

/// The workout split page ("schedule-split").
class ProgramScheduleSplitPageState : public OlderSchedulePage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramScheduleSplitPageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

/// The workout duration page ("schedule-duration"): a program's choice or any stored length answers it,
/// without a time efficiency.
class ProgramScheduleDurationPageState : public OlderSchedulePage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramScheduleDurationPageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

/// Days, split and duration on one page, as the personal program's schedule options open it.
class ProgramSchedulePageState : public OlderSchedulePage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramSchedulePageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

} // namespace movara::questions_components
