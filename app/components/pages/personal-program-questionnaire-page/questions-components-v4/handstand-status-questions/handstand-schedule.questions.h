#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/answer-map.view.h"
#include "models/json.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara::handstand_status_questions {

/// Makes "skillStatus" → "handstandStatus" when missing and takes the days from the earlier "offDays" form
/// (0 both kinds of day → 1, 1 workout days → 0, 2 days off → 2) while "handstandOffDays" is not stored;
/// "offDays" stays. Changes nothing once done, so it may run on every build.
void prepareHandstandDays(Json &answers);
/// Whether prepareHandstandDays would change anything.
bool needsHandstandDaysPrepared(const Json &answers);
/// 0 only on workout days, 1 workout days and days off, 2 only days off; makes the sections on the way.
void setHandstandOffDays(Json &answers, int choice);
/// 0 the user sets the length, 1 the program does; makes "priorities" → "handstand" on the way.
void setHandstandSpecifyDuration(Json &answers, int choice);
/// The length's index, 5 × (index + 1) minutes; makes "priorities" → "handstand" on the way.
void setHandstandSessionLength(Json &answers, int index);

/// The handstand schedule questions over an answer map: which days, whether the user sets the length, and
/// the length. Opening them on a map prepares the days (prepareHandstandDays), and so does every change.
class HandstandScheduleQuestionsState : public AnswerMapView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int offDaysIndex READ offDaysIndex NOTIFY changed)
    Q_PROPERTY(int specifyDurationIndex READ specifyDurationIndex NOTIFY changed)
    Q_PROPERTY(int sessionLengthIndex READ sessionLengthIndex NOTIFY changed)
    Q_PROPERTY(bool showSessionLength READ showSessionLength NOTIFY changed)
    Q_PROPERTY(bool hasCustomSplit READ hasCustomSplit NOTIFY changed)
    /// "In addition to workout session duration" while handstand time comes on top of the workout; else empty.
    Q_PROPERTY(QString sessionLengthHint READ sessionLengthHint NOTIFY changed)
    /// "5 min." to "30 min.", the same in every language.
    Q_PROPERTY(QStringList sessionLengthLabels READ sessionLengthLabels CONSTANT)
    Q_PROPERTY(QVariantMap answers READ answers NOTIFY changed)
public:
    explicit HandstandScheduleQuestionsState(QObject *parent = nullptr);

    int offDaysIndex() const;
    int specifyDurationIndex() const;
    int sessionLengthIndex() const;
    bool showSessionLength() const { return specifyDurationIndex() == 0; }
    bool hasCustomSplit() const;
    QString sessionLengthHint() const;
    QStringList sessionLengthLabels() const;
    QVariantMap answers() const;

    Q_INVOKABLE void chooseOffDays(int choice);
    Q_INVOKABLE void chooseSpecifyDuration(int choice);
    Q_INVOKABLE void chooseSessionLength(int index);

private:
    void prepare();
};

} // namespace movara::handstand_status_questions
