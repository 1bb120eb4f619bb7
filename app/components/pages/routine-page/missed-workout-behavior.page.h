#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

/// How the program treats a missed workout: every choice is handed on at once, there is no confirm step.
/// Rescheduling to the selected weekdays is offered only to answers that train on weekdays.
class MissedWorkoutBehaviorPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the program adjustments' missed-workout tile.")
    /// Maps with "value", "title", "subtitle" and "selected", in the order shown.
    Q_PROPERTY(QVariantList options READ options NOTIFY selectedChanged)
    Q_PROPERTY(int selectedBehavior READ selectedBehavior NOTIFY selectedChanged)
public:
    static constexpr int kAutomaticRescheduling = 0;
    static constexpr int kNoRescheduling = 1;
    static constexpr int kReschedulingOnlyToSelectedWeekdays = 2;

    /// `hasWeekdays`: the answers name training weekdays rather than a weekly count.
    MissedWorkoutBehaviorPageViewModel(bool hasWeekdays, std::optional<int64_t> initialBehavior,
                                       std::function<void(int behavior)> onChanged, QObject *parent = nullptr);

    QVariantList options() const;
    int selectedBehavior() const { return m_selectedBehavior; }

    Q_INVOKABLE void select(int behavior);

signals:
    void selectedChanged();

private:
    bool m_hasWeekdays;
    std::function<void(int)> m_onChanged;
    int m_selectedBehavior = kAutomaticRescheduling;
};

} // namespace movara
