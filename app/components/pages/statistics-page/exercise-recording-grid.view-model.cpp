#include "components/pages/statistics-page/exercise-recording-grid.view-model.h"

#include "components/pages/statistics-page/exercise-entries.state.h"
#include "utils/when-done.h"

#include <QUrl>
#include <QVariantMap>

namespace movara::statistics {

ExerciseRecordingGridViewModel::ExerciseRecordingGridViewModel(std::shared_ptr<ExerciseEntriesState> state,
                                                               bool isPreview, Services services, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_isPreview(isPreview), m_services(std::move(services))
{
    ExerciseEntriesState *entries = m_state.get();
    m_entries = [entries] { return entries->videoEntries(); };
    connect(m_state.get(), &ExerciseEntriesState::changed, this, &ExerciseRecordingGridViewModel::rebuild);
    rebuild();
}

ExerciseRecordingGridViewModel::ExerciseRecordingGridViewModel(std::function<Entries()> entries, bool isPreview,
                                                               Services services, QObject *parent)
    : QObject(parent), m_entries(std::move(entries)), m_isPreview(isPreview), m_services(std::move(services))
{
    rebuild();
}

void ExerciseRecordingGridViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit changed();
}

void ExerciseRecordingGridViewModel::setScreenWidth(double width)
{
    if (qFuzzyCompare(m_screenWidth, width))
        return;
    const int before = columns();
    m_screenWidth = width;
    if (before != columns() && m_isPreview)
        buildCards();
    emit changed();
}

void ExerciseRecordingGridViewModel::rebuild()
{
    m_sets = recordedSets(m_entries ? m_entries() : Entries(), m_services.fileExists);
    m_ready = true;
    buildCards();
    emit changed();
}

void ExerciseRecordingGridViewModel::buildCards()
{
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    const int shown = shownRecordingCount(int(m_sets.size()), columns(), m_isPreview);
    m_cards.clear();
    for (int i = 0; i < shown; ++i) {
        const RecordedSet &recorded = m_sets[size_t(i)];
        const ExerciseSet &set = recorded.set();
        QVariantMap card{{QStringLiteral("name"), QString::fromStdString(recorded.entry->localizedName())},
                         {QStringLiteral("reps"), recordingRepsText(set, *recorded.entry)},
                         {QStringLiteral("chips"), recordingChips(set, *recorded.entry, uid, m_services.isCoachingPlatform)}};
        QString localVideo;
        if (const auto local = set.localVideoPath(); local && m_services.fileExists && m_services.fileExists(*local))
            localVideo = QString::fromStdString(local->string());
        card.insert(QStringLiteral("localVideo"), localVideo);
        card.insert(QStringLiteral("thumbnail"), m_frames.value(localVideo));
        card.insert(QStringLiteral("attachmentThumbnail"),
                    set.attachment && set.attachment->thumbnailUrl ? QString::fromStdString(*set.attachment->thumbnailUrl)
                                                                   : QString());
        m_cards.append(card);
        // A frame of the local video, once per file; the card keeps its progress indicator until it comes.
        if (!localVideo.isEmpty() && !m_frames.contains(localVideo) && m_services.frameOf) {
            m_frames.insert(localVideo, QString());
            whenDone(this, m_services.frameOf(localVideo.toStdString()),
                     [this, localVideo](const std::optional<std::string> &frame) {
                         if (!frame)
                             return;
                         m_frames.insert(localVideo, QUrl::fromLocalFile(QString::fromStdString(*frame)).toString());
                         buildCards();
                         emit changed();
                     },
                     [](const std::exception &) {});
        }
    }
}

void ExerciseRecordingGridViewModel::open(int index)
{
    if (index < 0 || size_t(index) >= m_sets.size() || !m_services.openSet)
        return;
    const RecordedSet recorded = m_sets[size_t(index)];
    whenDone(this, m_services.openSet(*recorded.entry, recorded.set()), [this] { rebuild(); },
             [this](const std::exception &) { rebuild(); });
}

} // namespace movara::statistics
