#pragma once

#include "components/shared/exercises/exercise-handle.h"
#include "models/schedule/warmup-exercise-config.model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One warm-up configuration: its blocks with a switch each, written into the configuration's
/// `selectedOptions` at every change in the order in which the blocks were switched on. It reads the blocks
/// and the choice once, when it is made; at most one block stands open.
class WarmupExerciseConfigComponentState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for a configuration by its page")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    /// One {exercise, isWarmup, selected, expanded} row per block, in order.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY changed)
public:
    /// `config` stays the caller's and must outlive the state.
    explicit WarmupExerciseConfigComponentState(WarmupExerciseConfig &config, QObject *parent = nullptr);

    QString name() const;
    QString description() const;
    QVariantList blocks() const;
    int expandedIndex() const { return m_expanded; }

    /// Switches the block at `index` on or off; a block that is no warm-up cannot be switched.
    Q_INVOKABLE void toggleSelection(int index);
    /// Opens the block at `index`, closing any other; the open one closes.
    Q_INVOKABLE void toggleExpansion(int index);

signals:
    void changed();

private:
    WarmupExerciseConfig &m_config;
    std::vector<SupersetExerciseRoutine> m_exercises;
    std::vector<ExerciseHandle> m_handles;
    /// Insertion order kept: a block switched off and on again goes to the end.
    std::vector<std::string> m_selectedIds;
    int m_expanded = -1;
};

/// A whole list of warm-up configurations, edited in place: a switch shows in the caller's list at once, and
/// there is nothing to save.
class WarmupConfigListPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened on the caller's configurations")
    Q_PROPERTY(QList<QObject *> configs READ configs CONSTANT)
public:
    /// `configs` stays the caller's and must outlive the page; its length must not change meanwhile.
    explicit WarmupConfigListPageState(std::vector<WarmupExerciseConfig> &configs, QObject *parent = nullptr);

    QList<QObject *> configs() const { return m_components; }

private:
    QList<QObject *> m_components;
};

/// One warm-up configuration, returned on Save as a copy taken then; left otherwise, it returns nothing.
class SingleWarmupConfigPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened on a configuration")
    Q_PROPERTY(movara::WarmupExerciseConfigComponentState *config READ component CONSTANT)
public:
    /// Gets the copy on Save, none when the page is left without.
    using Finished = std::function<void(const std::optional<WarmupExerciseConfig> &config)>;

    SingleWarmupConfigPageState(WarmupExerciseConfig config, Finished finished, QObject *parent = nullptr);

    WarmupExerciseConfigComponentState *component() const { return m_component; }
    const WarmupExerciseConfig &given() const { return m_given; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void leave();

private:
    void finish(const std::optional<WarmupExerciseConfig> &config);

    WarmupExerciseConfig m_given;
    Finished m_finished;
    WarmupExerciseConfigComponentState *m_component;
};

} // namespace movara
