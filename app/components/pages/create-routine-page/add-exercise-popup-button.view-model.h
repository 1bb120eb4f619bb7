#pragma once

#include "components/pages/create-routine-page/exercise-editor.services.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace movara {

class WorkoutRoutine;

/// The add-exercise menu: the offered entries in their fixed order, and the flow of each entry, which
/// creates or picks an exercise in the form of the menu's routine or workout and hands it to `onAdd`.
class AddExercisePopupButtonViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that shows the menu.")
    /// Each entry: key, label, helpTitle, helpText.
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    struct Options {
        /// The routine or workout the exercises are for; none = routine form.
        std::shared_ptr<WorkoutRoutine> routine;
        /// Entry keys offered; shown in the menu's own order.
        QStringList options;
        bool isTemplate = false;
        bool isInSuperset = false;
        /// Forced on every plan-form base exercise handed over.
        std::optional<int64_t> setCount;
    };
    using OnAdd = std::function<void(const DragListExercise &exercise)>;

    AddExercisePopupButtonViewModel(Options options, AddExerciseMenuServices services, OnAdd onAdd, QObject *parent = nullptr);

    QVariantList entries() const;
    bool busy() const { return m_busy; }
    /// The keys shown, in order.
    QStringList shownKeys() const;
    void setSetCount(std::optional<int64_t> count) { m_options.setCount = count; }

    Q_INVOKABLE void select(const QString &key);
    Q_INVOKABLE void showHelp(const QString &key);

signals:
    void busyChanged();
    /// The owner asked the menu to open (openMenu).
    void openRequested();

public:
    /// Opens the menu as if the button had been pressed.
    Q_INVOKABLE void openMenu() { emit openRequested(); }

private:
    bool isWorkout() const;
    void runBase();
    void runSuperset(bool warmup);
    void runPicked(QFuture<std::optional<DragListExercise>> picked);
    void hand(DragListExercise exercise);
    void fail(const std::exception &error);
    void setBusy(bool busy);

    Options m_options;
    AddExerciseMenuServices m_services;
    OnAdd m_onAdd;
    bool m_busy = false;
};

} // namespace movara
