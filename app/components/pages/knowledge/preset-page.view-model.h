#pragma once

#include "components/content-cards/content-records.h"
#include "components/shared/exercises/exercise-video.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace movara {
class WorkoutControlsFloatingViewModel;
class WorkoutPlayer;
} // namespace movara

namespace movara::knowledge {

/// What the preset page works with: the preset holder, the pages it opens, the clipboard and the running
/// workout whose controls float over it.
struct PresetPageServices {
    /// The preset holder's read: cached, joined with a read in flight, none for a missing preset.
    std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
    std::function<QString()> webUrl;
    std::function<void(const QString &text)> copyToClipboard;
    std::function<void(const QString &message)> showMessage;
    std::function<bool()> signedIn;
    std::function<void()> showNotSignedIn;
    std::function<void(const std::string &presetId, std::shared_ptr<const ExercisePreset> preset)> openStatistics;
    /// Pushes the preset editor; settles when it is closed, whatever it answers.
    std::function<QFuture<void>(std::shared_ptr<const ExercisePreset> preset, const std::string &id)> openEditor;
    std::function<void()> goBack;
    /// Runs the callback once after the delay; empty for a timer of the page's own.
    std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> singleShot;
    /// The running workout's player, none without one, and the signal of its changes.
    std::function<WorkoutPlayer *()> workoutPlayer;
    std::function<QMetaObject::Connection(QObject *receiver, std::function<void()> changed)> watchWorkout;
    /// The floating controls over a player, owned by parent.
    std::function<WorkoutControlsFloatingViewModel *(WorkoutPlayer &player, QObject *parent)> makeWorkoutControls;
    std::function<void(const std::string &message)> logSevere;
};

/// What opens the page: a preset to show at once, or the id to load (or both), the progression to arrive
/// at, whether the full preset is loaded even when one is given, and whether the running workout's
/// controls float over it.
struct PresetPageArgs {
    std::shared_ptr<const ExercisePreset> preset;
    std::optional<std::string> presetId;
    std::optional<std::string> startProgressionId;
    bool fetchFullPreset = true;
    bool showWorkoutControls = false;
};

/// The page of one catalogue exercise: its header, the tabs of its guide, progressions, common mistakes
/// and related exercises, the access gate, the copied links, and the running workout's controls.
class PresetPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/pages/workout-page/workout-controls-new.component.h")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool notFound READ notFound NOTIFY changed)
    Q_PROPERTY(bool isSkeleton READ isSkeleton NOTIFY changed)
    Q_PROPERTY(bool accessGated READ accessGated NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    /// The app bar menu: maps of "value", "icon" and "text", in their order.
    Q_PROPERTY(QVariantList menu READ menu NOTIFY changed)
    /// The tabs: maps of "key" and "title".
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY changed)
    Q_PROPERTY(QString selectedTabKey READ selectedTabKey NOTIFY changed)
    /// The items of the page list, each a map with "kind": "header", "parent", "tabSelector", "formCues",
    /// "guide", "section", "progression", "mistakes", "relatedLabel", "related" and "spacer".
    Q_PROPERTY(QVariantList pageItems READ pageItems NOTIFY changed)
    Q_PROPERTY(int itemsBeforeTab READ itemsBeforeTab NOTIFY changed)
    /// Kept apart from the items: the running workout's changes must not rebuild (and scroll back) the list.
    Q_PROPERTY(int bottomSpacerHeight READ bottomSpacerHeight NOTIFY workoutControlsChanged)
    /// The shown preset's header.
    Q_PROPERTY(movara::PresetRecord record READ record NOTIFY changed)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY changed)
    Q_PROPERTY(movara::ExerciseVideoLook video READ video NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool hasMuscles READ hasMuscles NOTIFY changed)
    Q_PROPERTY(QStringList muscleGroups READ muscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList secondaryMuscleGroups READ secondaryMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList primaryStretchedMuscleGroups READ primaryStretchedMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList secondaryStretchedMuscleGroups READ secondaryStretchedMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList abilities READ abilities NOTIFY changed)
    /// The running workout's floating controls; none while they do not show.
    Q_PROPERTY(movara::WorkoutControlsFloatingViewModel *workoutControls READ workoutControls NOTIFY workoutControlsChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    static constexpr int kSpacerHeight = 100;
    static constexpr int kSpacerHeightUnderControls = 180;
    static constexpr std::chrono::milliseconds kJumpDelay{100};

    PresetPageViewModel(PresetPageArgs args, PresetPageServices services, QObject *parent = nullptr);
    ~PresetPageViewModel() override;

    QString title() const;
    bool loaded() const { return m_loaded; }
    bool notFound() const { return m_loaded && !m_shown; }
    bool isSkeleton() const { return !m_loaded || (m_shown && m_shown->isSkeleton); }
    bool accessGated() const;
    bool canEdit() const;
    QVariantList menu() const;
    QVariantList tabs() const;
    int selectedTab() const;
    QString selectedTabKey() const;
    QVariantList pageItems() const;
    int itemsBeforeTab() const;
    int bottomSpacerHeight() const;
    PresetRecord record() const;
    bool hasVideo() const;
    ExerciseVideoLook video() const;
    QString description() const;
    bool hasMuscles() const;
    QStringList muscleGroups() const;
    QStringList secondaryMuscleGroups() const;
    QStringList primaryStretchedMuscleGroups() const;
    QStringList secondaryStretchedMuscleGroups() const;
    QStringList abilities() const;
    WorkoutControlsFloatingViewModel *workoutControls() const;
    QVariantMap texts() const;
    const ExercisePreset *shown() const { return m_shown.get(); }

    /// Loads the preset again (on creation and after the editor closes).
    void fetchPreset();
    Q_INVOKABLE void selectTab(int index);
    /// A menu entry by its value: "edit", "copyUrl" or "stats".
    Q_INVOKABLE void choose(const QString &value);
    /// Copies the page's link, or that of the instruction section at its place in the tab.
    Q_INVOKABLE void copyLink(int sectionPosition = -1);
    Q_INVOKABLE void copyProgressionLink(int progressionIndex);
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void changed();
    void workoutControlsChanged();
    /// The page list scrolls, animated, to the item of this index.
    void goToRequested(int index);

private:
    void show(std::shared_ptr<const ExercisePreset> preset);
    void init();
    void fail(const std::string &message);
    void requestPreset(const std::string &id);
    std::shared_ptr<const ExercisePreset> loadedPreset(const std::optional<std::string> &id) const;
    void followWorkout();
    QVariantList tabContent(const std::string &tab) const;
    void copy(const QString &address);

    PresetPageArgs m_args;
    PresetPageServices m_services;
    std::shared_ptr<const ExercisePreset> m_shown;
    bool m_loaded = false;
    mutable int m_selectedTab = 0;
    uint64_t m_load = 0;
    /// The parent and related presets by id, once answered (null for none).
    std::map<std::string, std::shared_ptr<const ExercisePreset>> m_linked;
    std::map<std::string, bool> m_requested;
    QPointer<WorkoutPlayer> m_followedPlayer;
    QPointer<WorkoutControlsFloatingViewModel> m_controls;
};

} // namespace movara::knowledge
