#pragma once

#include "models/content/routine-workout/routine.model.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What the body of a follow-along routine shows below its machine panel: the coach, the chapters, the
/// equipment of the video and the related workouts; a section without data stands out.
class FollowAlongContent {
    Q_GADGET
    QML_VALUE_TYPE(followAlongContent)
    Q_PROPERTY(bool hasCoach MEMBER hasCoach CONSTANT)
    Q_PROPERTY(QString coachName MEMBER coachName CONSTANT)
    Q_PROPERTY(QString coachTitle MEMBER coachTitle CONSTANT)
    Q_PROPERTY(QString coachImageUrl MEMBER coachImageUrl CONSTANT)
    Q_PROPERTY(QString coachDescription MEMBER coachDescription CONSTANT)
    Q_PROPERTY(bool coachHasDetails MEMBER coachHasDetails CONSTANT)
    /// Maps with "label" and "url" ("" when the account has no address), one per account with a label.
    Q_PROPERTY(QVariantList coachSocials MEMBER coachSocials CONSTANT)
    /// Maps with "time", "name" and "isLast".
    Q_PROPERTY(QVariantList chapters MEMBER chapters CONSTANT)
    /// Maps with "name", "manufacturer", "imageUrl" and "shopUrl".
    Q_PROPERTY(QVariantList equipment MEMBER equipment CONSTANT)
    Q_PROPERTY(QStringList relatedRoutineIds MEMBER relatedRoutineIds CONSTANT)
public:
    bool hasCoach = false;
    QString coachName;
    QString coachTitle;
    QString coachImageUrl;
    QString coachDescription;
    /// A description or a social account: only then does the coach card open the coach sheet.
    bool coachHasDetails = false;
    QVariantList coachSocials;
    QVariantList chapters;
    QVariantList equipment;
    QStringList relatedRoutineIds;

    static FollowAlongContent of(const Routine &routine);
};

/// A chapter's start in the timeline: minutes and seconds, minutes not wrapped at 60; "--:--" without one.
QString chapterStartText(const std::optional<int64_t> &startTimeInSec);

} // namespace movara
