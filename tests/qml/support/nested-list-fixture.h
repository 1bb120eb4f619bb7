#pragma once

#include "components/shared/nested-reorderable-exercise-list.component.h"

#include <QObject>
#include <QStringList>

namespace movara::test_support {

/// A drag-and-drop list over four plain exercises "A" to "D": `listText` is the caller's list as the
/// model leaves it, `snacks` the snack-bar messages shown.
class NestedListFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::NestedReorderableExerciseListModel *model READ model CONSTANT)
    Q_PROPERTY(QString listText READ listText NOTIFY changed)
    Q_PROPERTY(QStringList snacks READ snacks NOTIFY changed)
public:
    explicit NestedListFixture(QObject *parent = nullptr) : QObject(parent)
    {
        for (const char *name : {"A", "B", "C", "D"}) {
            BaseExerciseRoutine exercise;
            exercise.id = name;
            exercise.name = name;
            exercise.sets = 3;
            m_list.push_back(exercise);
        }
        NestedReorderableExerciseListModel::Services services;
        services.showSnackBar = [this](const QString &message) {
            m_snacks.append(message);
            emit changed();
        };
        m_model = new NestedReorderableExerciseListModel(m_list, nullptr, services, this);
        connect(m_model, &NestedReorderableExerciseListModel::rebuilt, this, &NestedListFixture::changed);
    }

    NestedReorderableExerciseListModel *model() const { return m_model; }
    QStringList snacks() const { return m_snacks; }
    QString listText() const
    {
        QStringList names;
        for (const auto &entry : m_list)
            names.append(QString::fromStdString(entry->name));
        return names.join(' ');
    }

signals:
    void changed();

private:
    ExerciseRoutineList m_list;
    NestedReorderableExerciseListModel *m_model = nullptr;
    QStringList m_snacks;
};

} // namespace movara::test_support
