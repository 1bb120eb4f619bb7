#pragma once

#include "models/schedule/sequential-schedule.model.h"

#include <QColor>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The celebration of a finished phase of a program, or of the whole program (a cycle): the badge, texts and
/// the next phase's card. Confirming or opening the program acknowledges the completion first, so the dialog
/// is shown once; a failed acknowledgement keeps it open.
class CompletionDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the completion dialogs")
    Q_PROPERTY(bool isProgram READ isProgram CONSTANT)
    /// In capital letters.
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString headline READ headline CONSTANT)
    /// Empty for none.
    Q_PROPERTY(QString programName READ programName CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool hasNextPhase READ hasNextPhase CONSTANT)
    Q_PROPERTY(QString upNextLabel READ upNextLabel CONSTANT)
    Q_PROPERTY(QString nextPhaseTitle READ nextPhaseTitle CONSTANT)
    /// Empty when it holds only blanks.
    Q_PROPERTY(QString nextPhaseSubtitle READ nextPhaseSubtitle CONSTANT)
    /// The confetti's colours.
    Q_PROPERTY(QVariantList confettiColors READ confettiColors CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    struct Services {
        /// Saves the schedule, its completion no longer pending; fails when the save fails.
        std::function<QFuture<void>(SequentialSchedule &schedule)> acknowledge;
        std::function<void(const SequentialSchedule &schedule)> openProgram;
        /// The App's handling of a failure nobody else reports.
        std::function<void(const std::string &error)> reportError;
    };

    /// The phase dialog for the completed phase at the schedule's pending index.
    static CompletionDialogViewModel *phase(SequentialSchedule schedule, Services services, QObject *parent = nullptr);
    /// The program dialog for the cycle just completed.
    static CompletionDialogViewModel *program(SequentialSchedule schedule, Services services, QObject *parent = nullptr);

    bool isProgram() const { return m_isProgram; }
    QString title() const { return m_title; }
    QString headline() const { return m_headline; }
    QString programName() const { return m_programName; }
    QString message() const { return m_message; }
    bool hasNextPhase() const { return m_nextPhase.has_value(); }
    QString upNextLabel() const;
    QString nextPhaseTitle() const;
    QString nextPhaseSubtitle() const;
    QVariantList confettiColors() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void viewProgram();

signals:
    void busyChanged();
    /// The dialog may close: the completion is acknowledged.
    void closed();

private:
    CompletionDialogViewModel(SequentialSchedule schedule, Services services, bool isProgram, QObject *parent);
    void acknowledgeThen(std::function<void()> next);

    SequentialSchedule m_schedule;
    Services m_services;
    bool m_isProgram;
    QString m_title;
    QString m_headline;
    QString m_programName;
    QString m_message;
    std::optional<SchedulePhase> m_nextPhase;
    bool m_busy = false;
};

} // namespace movara
