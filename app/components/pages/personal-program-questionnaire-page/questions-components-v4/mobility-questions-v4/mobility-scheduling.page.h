#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/json.h"

#include <QStringList>

namespace movara::mobility_questions_v4 {

// When mobility is trained and how long a block is, under "priorities" → "mobility".

/// Answered once the days are chosen and the length is either left to the program or given.
bool hasAllAnswers(const Json &answers);
/// Creates the mobility section on the way.
void setMobilityOffDays(Json &answers, int choice);
/// Needs the mobility section.
void setMobilitySpecifyDuration(Json &answers, int choice);
/// Creates the mobility section on the way.
void setMobilitySessionLength(Json &answers, int index);

/// The mobility scheduling page ("mobility").
class ProgramMobilitySchedulingPageV4State : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int offDaysIndex READ offDaysIndex NOTIFY answeredChanged)
    Q_PROPERTY(int specifyDurationIndex READ specifyDurationIndex NOTIFY answeredChanged)
    Q_PROPERTY(int sessionLengthIndex READ sessionLengthIndex NOTIFY answeredChanged)
    Q_PROPERTY(bool showSessionLength READ showSessionLength NOTIFY answeredChanged)
    /// The custom split decides the mobility days, so the first answer is stored but not used.
    Q_PROPERTY(bool showCustomSplitWarning READ showCustomSplitWarning NOTIFY answeredChanged)
    /// "In addition to workout session duration" while mobility comes on top of the workout; else empty.
    Q_PROPERTY(QString sessionLengthNote READ sessionLengthNote NOTIFY answeredChanged)
    Q_PROPERTY(QVariantMap answers READ answers NOTIFY answeredChanged)
public:
    explicit ProgramMobilitySchedulingPageV4State(QObject *parent = nullptr);

    int offDaysIndex() const;
    int specifyDurationIndex() const;
    int sessionLengthIndex() const;
    bool showSessionLength() const { return specifyDurationIndex() == 0; }
    bool showCustomSplitWarning() const;
    QString sessionLengthNote() const;
    QVariantMap answers() const;

    Q_INVOKABLE void chooseOffDays(int choice);
    Q_INVOKABLE void chooseSpecifyDuration(int choice);
    Q_INVOKABLE void chooseSessionLength(int index);

protected:
    bool isAnswered() const override;

private:
    const Json &map() const;
    void change(void (*write)(Json &, int), int value);
};

} // namespace movara::mobility_questions_v4
