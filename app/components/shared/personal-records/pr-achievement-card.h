#pragma once

#include "components/shared/personal-records/pr-achievement.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What a record card shows of one achievement.
class PrAchievementLook {
    Q_GADGET
    QML_VALUE_TYPE(prAchievementLook)
    Q_PROPERTY(QString exerciseName MEMBER exerciseName CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString headline MEMBER headline CONSTANT)
    /// Empty when the record has none.
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    /// A level reached: its name is the headline, which then takes more lines in a calmer style.
    Q_PROPERTY(bool isProgression MEMBER isProgression CONSTANT)
    Q_PROPERTY(QString presetId MEMBER presetId CONSTANT)
public:
    QString exerciseName;
    QString label;
    QString headline;
    QString subtitle;
    bool isProgression = false;
    QString presetId;

    static PrAchievementLook of(const PrAchievement &achievement);
    bool operator==(const PrAchievementLook &) const = default;
};

/// Record cards for QML.
class PrAchievements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QVariantList looks(const std::vector<PrAchievement> &achievements);
    /// The achievements of a preset and its records given in their JSON forms, for previews; with
    /// `matchWorkoutId` a string, only that workout's.
    Q_INVOKABLE static QVariantList fromJson(const QVariantMap &presetJson, const QVariantMap &recordsJson,
                                             const QVariant &matchWorkoutId = {});
};

} // namespace movara
