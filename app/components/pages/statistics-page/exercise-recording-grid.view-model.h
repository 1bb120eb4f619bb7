#pragma once

#include "components/pages/statistics-page/exercise-recording-library.rules.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara::statistics {

class ExerciseEntriesState;

/// The grid of recorded sets over the recorded entries of a statistics state: one card per set with a video
/// (newest workout first, set by set), its status chips and caption, as many columns as the screen takes,
/// two rows of them in the preview; a card opens the set's note page, and the grid is built anew when that
/// page closes.
class ExerciseRecordingGridViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the statistics pages.")
    /// [{name, reps, chips, localVideo, thumbnail, attachmentThumbnail}] in the grid's order.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool isPreview READ isPreview CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY changed)
public:
    struct Services {
        std::function<bool(const FileAttachment::LocalFile &)> fileExists;
        std::function<std::optional<std::string>()> signedInUid;
        bool isCoachingPlatform = false;
        /// The set note page of the set; completes when it is closed.
        std::function<QFuture<void>(const BaseExerciseWorkout &entry, const ExerciseSet &set)> openSet;
        /// A frame of a local video as an image file; none when no frame could be made.
        std::function<QFuture<std::optional<std::string>>(const std::string &videoPath)> frameOf;
    };

    using Entries = std::vector<std::shared_ptr<BaseExerciseWorkout>>;

    ExerciseRecordingGridViewModel(std::shared_ptr<ExerciseEntriesState> state, bool isPreview, Services services,
                                   QObject *parent = nullptr);
    /// A grid over the recorded entries that the getter answers, built anew at each rebuild().
    ExerciseRecordingGridViewModel(std::function<Entries()> entries, bool isPreview, Services services,
                                   QObject *parent = nullptr);

    QVariantList cards() const { return m_cards; }
    bool ready() const { return m_ready; }
    bool isPreview() const { return m_isPreview; }
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading);
    int columns() const { return recordingGridColumns(m_screenWidth); }
    double screenWidth() const { return m_screenWidth; }
    void setScreenWidth(double width);
    const std::vector<RecordedSet> &sets() const { return m_sets; }

    Q_INVOKABLE void open(int index);
    /// Builds the sets map and the cards anew.
    void rebuild();

signals:
    void changed();

private:
    void buildCards();

    std::shared_ptr<ExerciseEntriesState> m_state;
    std::function<Entries()> m_entries;
    bool m_isPreview;
    Services m_services;
    std::vector<RecordedSet> m_sets;
    QVariantList m_cards;
    QHash<QString, QString> m_frames;
    bool m_ready = false;
    bool m_isLoading = false;
    double m_screenWidth = 1280;
};

} // namespace movara::statistics
