#pragma once

#include "components/pages/statistics-page/exercise-entries.state.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ExercisePreset;
class PresetCache;

namespace statistics {

/// The rows of exercise presets in the statistics lists: thumbnail, name, set and entry counts and the
/// improvement texts of each preset. A row whose preset the cache lacks loads it and shows the entry's
/// look meanwhile; with neither it says that the preset was not found.
class PresetStatisticsRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics lists make their rows.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum class Look { Shown, Placeholder, Waiting, NotFound };
    Q_ENUM(Look)

    enum Role {
        PresetIdRole = Qt::UserRole + 1,
        LookRole,
        NameRole,
        HasEntryRole,
        ExerciseRole,
        CountsTextRole,
        ImprovementsRole,
        ThumbnailUrlRole,
        MediaTypeRole,
        NotFoundTextRole,
    };

    /// What a row shows and whose statistics it opens.
    struct Input {
        std::string presetId;
        EntryPtr entry;
        std::optional<int64_t> setCount;
        std::optional<int64_t> entryCount;
        std::optional<std::string> uid;
    };
    /// Opens the statistics of a preset with the preset shown in its row, for the row's user.
    using OpenStatistics = std::function<void(const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                                              const std::optional<std::string> &uid)>;

    PresetStatisticsRows(PresetCache *presets, OpenStatistics open, QObject *parent = nullptr);
    ~PresetStatisticsRows() override;

    /// The rows of the presets in the given order, each with the state's first entry of it, its counts and
    /// the state's user.
    static std::vector<Input> inputsFor(const ExerciseEntriesState &state, const std::vector<std::string> &presetIds);

    /// Replaces the rows; their improvement texts are read from the state now.
    void setRows(const std::vector<Input> &inputs, const ExerciseEntriesState &state);
    int count() const { return int(m_rows.size()); }
    Look lookAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void open(int row);

    /// The preset's thumbnail: its animation, else its thumbnail, else its preview when that is an image.
    static QString thumbnailUrlOf(const ExercisePreset &preset);
    /// "image" for an animation, else the preview's type, else "image".
    static QString mediaTypeOf(const ExercisePreset &preset);

signals:
    void countChanged();

private:
    struct Row;
    /// The preset a row shows: the loaded one, else its entry's fields.
    const ExercisePreset *shownPreset(const Row &row) const;
    void loadPreset(std::size_t index);

    PresetCache *m_presets;
    OpenStatistics m_open;
    std::vector<std::shared_ptr<Row>> m_rows;
};

} // namespace statistics
} // namespace movara
