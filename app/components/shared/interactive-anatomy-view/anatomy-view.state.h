#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::anatomy {

/// Which kinds of volume tint and label the muscle map; views name the values as `TrainedStretchedFilter.ALL`.
namespace TrainedStretchedFilter {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    ALL,       ///< every kind counts
    TRAINED,   ///< primary and secondary volumes only
    STRETCHED, ///< primary- and secondary-stretched volumes only
};
Q_ENUM_NS(Value)
} // namespace TrainedStretchedFilter

/// The four kinds of volume a muscle group can have, in the order the map's colours give them precedence.
enum class VolumeKind { primary, primaryStretched, secondary, secondaryStretched };

/// Whether a kind of volume counts under the filter; the others are treated as absent.
bool countsUnder(TrainedStretchedFilter::Value filter, VolumeKind kind);

/// Sets per muscle-group name, keyed exactly as the figures' regions are named (capitals included).
using MuscleGroupVolume = std::map<std::string, double>;
/// A volume map as the owner hands it over: the state shares it and never changes it.
using SharedMuscleGroupVolume = std::shared_ptr<const MuscleGroupVolume>;

/// The list with the specific names of every general name it holds ("Chest" gives "Upper Chest" and "Lower
/// Chest") appended, each at most once, so that a general name counts for the regions that carry its parts.
/// Walks the input's entries in order; the input's own duplicates stay, names match exactly.
std::vector<std::string> getCorrectMuscleGroupList(const std::vector<std::string> &muscleGroups);

/// The state of one interactive muscle map: the four volume maps its owner computed, what a tap on a region
/// does, the display switches, the selected muscle group and the trained / stretched filter. Every change
/// is announced through `changed`; the views rebuild on each announcement.
class AnatomyViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A muscle map's state is made by the view that owns the map.")
    /// A fresh random id per state: owners that build a new state on every build key their views with it.
    Q_PROPERTY(QString key READ key CONSTANT)
    /// Empty when nothing is selected.
    Q_PROPERTY(QString selectedMuscleGroup READ selectedMuscleGroupText NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(movara::anatomy::TrainedStretchedFilter::Value trainedStretchedFilter READ trainedStretchedFilter
                   WRITE setTrainedStretchedFilter NOTIFY changed)
    Q_PROPERTY(bool showTrainedStretchedSelection READ showTrainedStretchedSelection CONSTANT)
    Q_PROPERTY(bool showVolumeText READ showVolumeText CONSTANT)
    /// Some trained and some stretched volume is held (entries count whatever their values): the trained /
    /// stretched filter has something to choose between.
    Q_PROPERTY(bool hasTrainedAndStretchedVolumes READ hasTrainedAndStretchedVolumes CONSTANT)
public:
    /// Called with the tapped region's muscle group (none for a region without one) and this state.
    using OnSelect = std::function<void(const std::optional<std::string> &muscleGroup, AnatomyViewState &state)>;

    struct Options {
        bool showTrainedStretchedSelection = true;
        bool showVolumeText = true;
    };

    /// The two primary maps come first, then the two secondary ones. Starts with filter ALL and no selection;
    /// announces nothing. A null map counts as empty.
    AnatomyViewState(OnSelect onSelect, SharedMuscleGroupVolume primaryMuscleGroupVolume,
                     SharedMuscleGroupVolume primaryStretchedMuscleGroupVolume,
                     SharedMuscleGroupVolume secondaryMuscleGroupVolume,
                     SharedMuscleGroupVolume secondaryStretchedMuscleGroupVolume, Options options,
                     QObject *parent = nullptr);
    AnatomyViewState(OnSelect onSelect, SharedMuscleGroupVolume primaryMuscleGroupVolume,
                     SharedMuscleGroupVolume primaryStretchedMuscleGroupVolume,
                     SharedMuscleGroupVolume secondaryMuscleGroupVolume,
                     SharedMuscleGroupVolume secondaryStretchedMuscleGroupVolume, QObject *parent = nullptr)
        : AnatomyViewState(std::move(onSelect), std::move(primaryMuscleGroupVolume),
                           std::move(primaryStretchedMuscleGroupVolume), std::move(secondaryMuscleGroupVolume),
                           std::move(secondaryStretchedMuscleGroupVolume), Options{}, parent)
    {
    }

    QString key() const { return m_key; }
    const MuscleGroupVolume &primaryMuscleGroupVolume() const { return *m_primary; }
    const MuscleGroupVolume &primaryStretchedMuscleGroupVolume() const { return *m_primaryStretched; }
    const MuscleGroupVolume &secondaryMuscleGroupVolume() const { return *m_secondary; }
    const MuscleGroupVolume &secondaryStretchedMuscleGroupVolume() const { return *m_secondaryStretched; }
    const MuscleGroupVolume &volumeMap(VolumeKind kind) const;
    bool showTrainedStretchedSelection() const { return m_options.showTrainedStretchedSelection; }
    bool showVolumeText() const { return m_options.showVolumeText; }
    bool hasTrainedAndStretchedVolumes() const;

    const std::optional<std::string> &selectedMuscleGroup() const { return m_selectedMuscleGroup; }
    /// Stores the selection without announcing it: the owner announces with notifyListeners() once it is done.
    void setSelectedMuscleGroup(std::optional<std::string> muscleGroup) { m_selectedMuscleGroup = std::move(muscleGroup); }
    /// Announces a change to every listener.
    void notifyListeners() { emit changed(); }

    TrainedStretchedFilter::Value trainedStretchedFilter() const { return m_filter; }
    /// Stores the filter and announces, even when it is the one in force.
    Q_INVOKABLE void setTrainedStretchedFilter(movara::anatomy::TrainedStretchedFilter::Value filter);

    /// The group's volume of the kind, none when the map lacks the group or the filter treats the kind as absent.
    std::optional<double> volumeUnderFilter(VolumeKind kind, const std::string &muscleGroup) const;
    /// Every group that one of the maps holds, in name order.
    std::vector<std::string> muscleGroups() const;

    /// What a tap on a region does: hands the group (none for an empty or null value) to the owner's onSelect.
    Q_INVOKABLE void select(const QVariant &muscleGroup);

signals:
    void changed();

private:
    QString selectedMuscleGroupText() const;
    bool hasSelection() const { return m_selectedMuscleGroup.has_value(); }

    OnSelect m_onSelect;
    SharedMuscleGroupVolume m_primary;
    SharedMuscleGroupVolume m_primaryStretched;
    SharedMuscleGroupVolume m_secondary;
    SharedMuscleGroupVolume m_secondaryStretched;
    Options m_options;
    QString m_key;
    std::optional<std::string> m_selectedMuscleGroup;
    TrainedStretchedFilter::Value m_filter = TrainedStretchedFilter::ALL;
};

} // namespace movara::anatomy
