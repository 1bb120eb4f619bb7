#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class DialogStack;
class ExerciseSet;

/// The set dialog of a standalone submission: the repetitions and, for a weighted exercise, the weight,
/// prefilled from the set. Confirm checks both entries and keeps the dialog open with a text under each
/// field that is empty ("Required") or no number ("Enter a number"); a valid entry goes into the set.
class SetInputDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The submission opens the set dialog.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString repsLabel READ repsLabel CONSTANT)
    Q_PROPERTY(QString weightLabel READ weightLabel CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(bool weighted READ weighted CONSTANT)
    Q_PROPERTY(QString repsText READ repsText WRITE setRepsText NOTIFY changed)
    Q_PROPERTY(QString weightText READ weightText WRITE setWeightText NOTIFY changed)
    /// Empty while the entry is fine or not checked yet.
    Q_PROPERTY(QString repsError READ repsError NOTIFY changed)
    Q_PROPERTY(QString weightError READ weightError NOTIFY changed)
public:
    SetInputDialogModel(std::shared_ptr<ExerciseSet> set, bool weighted, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Log Set"); }
    static QString repsLabel() { return QStringLiteral("Reps"); }
    static QString weightLabel() { return QStringLiteral("Weight (kg)"); }
    static QString cancelText() { return QStringLiteral("Cancel"); }
    static QString confirmText() { return QStringLiteral("Confirm"); }
    bool weighted() const { return m_weighted; }
    QString repsText() const { return m_repsText; }
    void setRepsText(const QString &text);
    QString weightText() const { return m_weightText; }
    void setWeightText(const QString &text);
    QString repsError() const { return m_repsError; }
    QString weightError() const { return m_weightError; }

    /// Checks the entries; when both are fine the set takes them and the dialog closes with true.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

signals:
    void changed();
    /// The dialog is done: confirmed with valid numbers, or not.
    void closed(bool confirmed);

private:
    std::shared_ptr<ExerciseSet> m_set;
    bool m_weighted = false;
    QString m_repsText;
    QString m_weightText;
    QString m_repsError;
    QString m_weightError;
};

/// Shows the set dialog over the stack; true when the user confirmed valid numbers, which the set then holds,
/// false when it was cancelled or closed by a click beside it.
QFuture<bool> openSetInputDialog(DialogStack &stack, std::shared_ptr<ExerciseSet> set, bool weighted);

} // namespace movara
