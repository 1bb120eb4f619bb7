#pragma once

#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

/// Renames a schedule. The field edits a copy of the title: the schedule takes it only on Done, so that
/// Cancel leaves the schedule as it was.
class EditProgramDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The page that renames a schedule makes the dialog's model.")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// "Please enter a name" after a Done with an empty name; empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    EditProgramDialogViewModel(std::shared_ptr<SequentialSchedule> schedule, QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString errorText() const { return m_errorText; }

    /// Checks the name: an empty one keeps the dialog open with the message, any other (spaces too) becomes
    /// the schedule's title and closes it with true.
    Q_INVOKABLE bool done();
    /// Closes with false; the schedule keeps its title.
    Q_INVOKABLE void cancel();

signals:
    void nameChanged();
    void errorTextChanged();
    void finished(bool accepted);

private:
    std::shared_ptr<SequentialSchedule> m_schedule;
    QString m_name;
    QString m_errorText;
};

class DialogStack;

/// Shows the rename dialog for a schedule over the window's dialogs (for a program not yet on a page of its
/// own, the new one of the profile or of a create-program button). Answers true once Done took a name, false
/// on Cancel; a click beside it does not close it.
QFuture<bool> openEditProgramDialog(DialogStack &stack, std::shared_ptr<SequentialSchedule> schedule);

} // namespace movara
