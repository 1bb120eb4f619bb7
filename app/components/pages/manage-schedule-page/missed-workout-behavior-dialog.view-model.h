#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The choice of what happens to workouts not done on their day: 0 automatic rescheduling (also meant
/// when nothing is stored), 1 none. A stored 2 (rescheduling to the questionnaire's weekdays, chosen on the
/// adjustment pages) is not offered here: nothing is marked then, so that Save cannot turn it into 0 unless
/// the user picks a choice.
class MissedWorkoutBehaviorDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The stored behaviour: an integer, or undefined for none.
    Q_PROPERTY(QVariant initialBehavior READ initialBehavior WRITE setInitialBehavior NOTIFY initialBehaviorChanged)
    /// The marked choice; -1 for none.
    Q_PROPERTY(int selectedBehavior READ selectedBehavior NOTIFY selectedBehaviorChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY selectedBehaviorChanged)
    /// Maps with "value", "title" and "subtitle".
    Q_PROPERTY(QVariantList choices READ choices CONSTANT)
public:
    static constexpr int kAutomaticRescheduling = 0;
    static constexpr int kNoRescheduling = 1;

    explicit MissedWorkoutBehaviorDialogViewModel(QObject *parent = nullptr);

    QVariant initialBehavior() const { return m_initialBehavior; }
    void setInitialBehavior(const QVariant &behavior);
    int selectedBehavior() const { return m_selectedBehavior; }
    bool canSave() const { return m_selectedBehavior >= 0; }
    QVariantList choices() const;

    Q_INVOKABLE void select(int behavior);

signals:
    void initialBehaviorChanged();
    void selectedBehaviorChanged();

private:
    QVariant m_initialBehavior;
    int m_selectedBehavior = kAutomaticRescheduling;
};

} // namespace movara
