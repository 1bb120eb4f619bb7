#pragma once

#include "components/shared/exercises/exercise-handle.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The members of a superset or an alternatives group of a routine, each as a map with "exercise" (its
/// handle), "kind" (the list's kind of the member) and "id"; empty for any other exercise.
QVariantList groupMembers(const ExerciseHandle &group);
/// The name a group shows.
QString groupName(const ExerciseHandle &group);

/// The superset preview's view state: the member shown opened, and what a member's tap reports to the list.
class SupersetPreviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedMember READ selectedMember NOTIFY selectedMemberChanged)
public:
    explicit SupersetPreviewState(QObject *parent = nullptr) : QObject(parent) {}

    int selectedMember() const { return m_selectedMember; }
    /// The member at the position is opened inside an opened superset only.
    Q_INVOKABLE bool isMemberOpen(int position, bool supersetExpanded) const
    {
        return supersetExpanded && position == m_selectedMember;
    }
    /// Whatever the member reported: the list is told to close the entry when the opened member was tapped,
    /// and the tapped member becomes the opened one. Returns the `isCollapsed` to report.
    Q_INVOKABLE bool memberTapped(int position);
    Q_INVOKABLE QVariantList members(const movara::ExerciseHandle &superset) const { return groupMembers(superset); }
    Q_INVOKABLE QString name(const movara::ExerciseHandle &superset) const { return groupName(superset); }

signals:
    void selectedMemberChanged();

private:
    int m_selectedMember = 0;
};

/// The alternatives preview's view state: the page last paged to, which highlights its dot.
class AlternativesPreviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// -1 before the first page change.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
public:
    explicit AlternativesPreviewState(QObject *parent = nullptr) : QObject(parent) {}

    int currentPage() const { return m_currentPage; }
    Q_INVOKABLE void pageChanged(int page);
    /// The member a closed group shows: the selected one, and the first when the selection lies outside
    /// the members (or none is set).
    Q_INVOKABLE static int shownMember(int memberCount, const QVariant &selectedExercise);
    /// The explanation of the member at the position; empty when the list has none there.
    Q_INVOKABLE static QString explanationAt(const QStringList &explanations, int position);
    Q_INVOKABLE QVariantList members(const movara::ExerciseHandle &group) const { return groupMembers(group); }
    Q_INVOKABLE QString name(const movara::ExerciseHandle &group) const { return groupName(group); }
    /// The group's position of its selected member; undefined when it has none.
    Q_INVOKABLE QVariant selectedExercise(const movara::ExerciseHandle &group) const;
    Q_INVOKABLE QStringList explanations(const movara::ExerciseHandle &group) const;

signals:
    void currentPageChanged();

private:
    int m_currentPage = -1;
};

} // namespace movara
