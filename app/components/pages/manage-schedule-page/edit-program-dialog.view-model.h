#pragma once

#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class DialogStack;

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

/// Asks for the name of the program over the dialogs of the App; true once a name was given, which the program
/// then carries.
QFuture<bool> openEditProgramDialog(DialogStack &stack, std::shared_ptr<SequentialSchedule> program);

} // namespace movara
