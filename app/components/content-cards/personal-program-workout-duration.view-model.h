#pragma once

#include "models/json.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The average minutes of a program's workouts from the questionnaire answers alone: the conditioning part and
/// the mobility and handstand parts on workout days, and the practice on off days. A part whose minutes the
/// program still chooses is open ("T.B.D.") and counts 0 in the sums.
struct WorkoutDurationSummary {
    struct Chip {
        QString label;
        QString value;
        QString iconAsset;
        bool operator==(const Chip &) const = default;
    };

    /// Conditioning minutes, none while they are open; below 0 when the parts take more than the duration.
    std::optional<int64_t> conditioning;
    int64_t total = 0;
    /// The total leaves out parts the program still chooses.
    bool totalIsOpen = false;
    int64_t offDayMinutes = 0;
    std::vector<Chip> chips;
    /// "60 min. average total workout duration", or "Workout duration" for no minutes.
    QString heading;
    /// The off-day line's parts, blanks included: "Mobility 10 min + Handstand 15 min".
    QString offDayParts;

    static WorkoutDurationSummary of(const Json &questionnaire, bool isSingleWorkout);
};

/// The workout duration preview that the questionnaire shows while time budgets are set.
class PersonalProgramWorkoutDurationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The answer map as QML holds it.
    Q_PROPERTY(QVariantMap questionnaire READ questionnaire WRITE setQuestionnaire NOTIFY changed)
    /// Everything happens in the one workout: nothing on off days.
    Q_PROPERTY(bool isSingleWorkout READ isSingleWorkout WRITE setIsSingleWorkout NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// Maps with "label", "value" and "iconAsset", in order.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool showOffDay READ showOffDay NOTIFY changed)
    /// "Off-day duration: 10 min."
    Q_PROPERTY(QString offDayTitle READ offDayTitle NOTIFY changed)
    Q_PROPERTY(QString offDayParts READ offDayParts NOTIFY changed)
public:
    explicit PersonalProgramWorkoutDurationViewModel(QObject *parent = nullptr);

    QVariantMap questionnaire() const { return m_questionnaire; }
    void setQuestionnaire(const QVariantMap &questionnaire);
    bool isSingleWorkout() const { return m_isSingleWorkout; }
    void setIsSingleWorkout(bool value);
    QString heading() const { return m_summary.heading; }
    QVariantList chips() const;
    bool showOffDay() const { return m_summary.offDayMinutes > 0; }
    QString offDayTitle() const;
    QString offDayParts() const { return m_summary.offDayParts; }

signals:
    void changed();

private:
    void recompute();

    QVariantMap m_questionnaire;
    bool m_isSingleWorkout = false;
    WorkoutDurationSummary m_summary;
};

} // namespace movara
