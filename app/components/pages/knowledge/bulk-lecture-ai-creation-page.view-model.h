#pragma once

#include "components/pages/knowledge/knowledge-services.h"

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {
struct BulkLectureCreation;
} // namespace movara

namespace movara::knowledge {

/// The AI bulk lecture creation page: the holder's tasks as cards with their status, the run button, the
/// task dialog's saving, and the actions on a task and on the lecture it created. Edit and delete wait
/// while a task is scheduled or running, so that a run always finishes on the task it started with.
class BulkLectureAiCreationPageViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(bool hasTasks READ hasTasks NOTIFY stateChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(QString completedText READ completedText NOTIFY stateChanged)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(bool isInProgress READ isInProgress NOTIFY stateChanged)
    Q_PROPERTY(QString runText READ runText NOTIFY stateChanged)
    /// Without a language model server nothing runs, and the page says so.
    Q_PROPERTY(bool aiEnabled READ aiEnabled NOTIFY aiEnabledChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        DescriptionRole,
        StatusTextRole,
        /// The Theme colour of the status, by its name.
        StatusColorRole,
        StatusIconRole,
        ShowsSpinnerRole,
        HasLectureRole,
        LectureTitleRole,
        LectureFirstLineRole,
        CanChangeRole,
    };
    Q_ENUM(Role)

    BulkLectureAiCreationPageViewModel(KnowledgeServices services, QObject *parent = nullptr);
    ~BulkLectureAiCreationPageViewModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariantMap texts() const;
    bool hasTasks() const;
    QString countText() const;
    QString completedText() const;
    bool showsProgress() const;
    double progress() const;
    bool isInProgress() const;
    QString runText() const;
    bool aiEnabled() const;

    /// Starts every pending task; nothing while a run is on or without a language model.
    Q_INVOKABLE void runAll();
    /// The dialog's "Save Task": trims both texts, refuses blanks with their message, then adds the task
    /// (editIndex -1) or replaces the edited one keeping its status. True when the dialog may close.
    Q_INVOKABLE bool saveTask(const QString &title, const QString &description, int editIndex = -1);
    Q_INVOKABLE QString taskTitle(int row) const;
    Q_INVOKABLE QString taskDescription(int row) const;
    /// "Delete Task": asks, then removes the task; its lecture stays.
    Q_INVOKABLE void deleteTask(int row);
    /// "Delete" on a created lecture: asks, deletes the lecture, then removes the task.
    Q_INVOKABLE void deleteLecture(int row);
    /// "Clear": removes the task at once; its lecture stays.
    Q_INVOKABLE void clearTask(int row);
    /// The created lecture's panel: the editor on it; every card is redrawn when it closes.
    Q_INVOKABLE void openLecture(int row);

Q_SIGNALS:
    void stateChanged();

signals:
    void aiEnabledChanged();

private:
    void reload();
    const BulkLectureCreation *taskAt(int row) const;

    KnowledgeServices m_services;
    BulkLectureCreationState &m_state;
};

} // namespace movara::knowledge
