#include "components/pages/exercise-set-note.page/snapshot-strip.view-model.h"

#include "components/pages/exercise-set-note.page/video-review-request.h"
#include "models/app-data-folder.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QUrl>
#include <QVariantMap>

#include <cmath>

namespace movara {

namespace {

QString stripText(const char *key, const IRecordTexts::Arguments &arguments = {})
{
    const std::string dotted = std::string("app.exerciseSetNotePage.") + key;
    return QString::fromStdString(arguments.empty() ? services::text(dotted) : services::text(dotted, arguments));
}

std::optional<std::string> stripPath(const Json &snapshot, const char *key)
{
    const auto it = snapshot.is_object() ? snapshot.find(key) : snapshot.end();
    return it != snapshot.end() && it->is_string() && !it->get<std::string>().empty()
               ? std::optional<std::string>(it->get<std::string>())
               : std::nullopt;
}

} // namespace

SnapshotStripViewModel::SnapshotStripViewModel(ExerciseReviewState &state, Options options, QObject *parent)
    : QObject(parent), m_state(state), m_options(std::move(options))
{
    connect(&m_state, &ExerciseReviewState::changed, this, &SnapshotStripViewModel::onStateChanged);
    onStateChanged();
}

Json SnapshotStripViewModel::snapshots() const
{
    const std::optional<ExerciseSet> &set = m_state.exerciseSet();
    if (!set || !set->poseEstimation || !set->poseEstimation->is_object())
        return Json::array();
    const Json list = set->poseEstimation->value("snapshots", Json::array());
    return list.is_array() ? list : Json::array();
}

void SnapshotStripViewModel::onStateChanged()
{
    const Json list = snapshots();
    std::set<std::string> keys;
    for (size_t i = 0; i < list.size(); ++i)
        keys.insert(setnote::snapshotKey(list[i], i));
    // A removed snapshot leaves the selection.
    std::erase_if(m_selectedKeys, [&keys](const auto &entry) { return !keys.contains(entry.first); });
    for (const Json &snapshot : list)
        for (const char *key : {"storagePath", "rawStoragePath"})
            if (const auto path = stripPath(snapshot, key); path && !m_resolved.contains(*path)) {
                m_resolved[*path] = std::string();
                whenDone(this, m_state.downloadUrlOf(*path), [this, path = *path](const std::string &url) {
                    m_resolved[path] = url;
                    emit changed();
                }, [](const std::exception &error) {
                    log().warning(std::string("Error resolving snapshot URL: ") + error.what());
                });
            }
    emit changed();
}

QString SnapshotStripViewModel::headerTitle() const
{
    if (hasSelection())
        return stripText("selectedCount", {{"count", std::to_string(m_selectedKeys.size())}});
    return stripText("poseAnalysis");
}

QString SnapshotStripViewModel::clearText() const
{
    return stripText("clear");
}

QString SnapshotStripViewModel::headerDetail() const
{
    if (hasSelection())
        return {};
    const std::optional<Json> &pose = m_state.exerciseSet() ? m_state.exerciseSet()->poseEstimation : std::nullopt;
    const Json count = pose && pose->is_object() ? pose->value("repCount", Json(0)) : Json(0);
    return stripText("repsDetected", {{"repCount", std::to_string(count.is_number() ? count.get<int64_t>() : 0)}});
}

QVariantList SnapshotStripViewModel::tiles() const
{
    QVariantList tiles;
    const Json list = snapshots();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json &snapshot = list[i];
        const std::string key = setnote::snapshotKey(snapshot, i);
        QString image;
        if (const auto local = stripPath(snapshot, "localFilePath")) {
            // Only the App's own files are shown; a path from elsewhere leaves the tile without image.
            if (isInsideAppDataFolder(*local))
                image = QUrl::fromLocalFile(QString::fromStdString(*local)).toString();
        } else {
            const auto raw = stripPath(snapshot, "rawStoragePath");
            const auto overlay = stripPath(snapshot, "storagePath");
            const auto shown = !m_showOverlay && raw && !m_resolved.at(*raw).empty() ? raw : overlay;
            if (shown && m_resolved.contains(*shown))
                image = QString::fromStdString(m_resolved.at(*shown));
        }
        const Json rep = snapshot.is_object() ? snapshot.value("repNumber", Json()) : Json();
        const Json angle = snapshot.is_object() ? snapshot.value("angle", Json()) : Json();
        const bool top = snapshot.is_object() && snapshot.value("position", Json()) == Json("top");
        tiles.append(QVariantMap{
            {QStringLiteral("key"), QString::fromStdString(key)},
            {QStringLiteral("index"), int(i)},
            {QStringLiteral("image"), image},
            {QStringLiteral("showsLabel"), rep.is_number_integer() || angle.is_number()},
            {QStringLiteral("label"), rep.is_number_integer()
                                          ? stripText("repLabel", {{"repNumber", std::to_string(rep.get<int64_t>())}}) +
                                                QStringLiteral(" ") + (top ? QStringLiteral("↑") : QStringLiteral("↓"))
                                          : QString()},
            {QStringLiteral("angle"), angle.is_number() ? QString::number(std::lround(angle.get<double>())) + QStringLiteral("°")
                                                        : QString()},
            {QStringLiteral("selected"), m_selectedKeys.contains(key)}});
    }
    return tiles;
}

bool SnapshotStripViewModel::showsOverlayToggle() const
{
    for (const Json &snapshot : snapshots())
        if (stripPath(snapshot, "rawStoragePath"))
            return true;
    return false;
}

QString SnapshotStripViewModel::overlayToggleTip() const
{
    return stripText(m_showOverlay ? "showRawImages" : "showPoseOverlay");
}

QString SnapshotStripViewModel::annotateTitle() const
{
    if (m_isGenerating)
        return stripText("generating");
    if (hasSelection())
        return stripText("aiImageHighlightsSelected", {{"count", std::to_string(m_selectedKeys.size())}});
    return stripText("aiImageHighlights");
}

QString SnapshotStripViewModel::annotateDescription() const
{
    return stripText("generateAnnotationsDescription");
}

void SnapshotStripViewModel::toggleSelect(const QString &key)
{
    if (!m_options.isCoach)
        return;
    const std::string k = key.toStdString();
    if (!m_selectedKeys.erase(k))
        m_selectedKeys[k] = m_nextSelection++;
    emit changed();
}

void SnapshotStripViewModel::clearSelection()
{
    m_selectedKeys.clear();
    emit changed();
}

void SnapshotStripViewModel::toggleOverlay()
{
    m_showOverlay = !m_showOverlay;
    emit changed();
}

void SnapshotStripViewModel::annotate()
{
    // A press while the images are made asks for nothing more; the hint is for a press with nothing selected.
    if (m_isGenerating)
        return;
    if (!canAnnotate()) {
        m_notice = stripText("selectMistakesOrWriteFirst");
        emit changed();
        return;
    }
    m_isGenerating = true;
    m_notice.clear();
    emit changed();
    std::optional<std::set<std::string>> keys;
    // No selection means every snapshot: no key set is passed, not an empty one.
    if (hasSelection()) {
        keys.emplace();
        for (const auto &[key, order] : m_selectedKeys)
            keys->insert(key);
    }
    const std::optional<std::string> context = m_options.submissionContext ? m_options.submissionContext() : std::nullopt;
    whenDone(this, m_state.generateAnnotationImages(keys, context), [this](const std::vector<std::string> &urls) {
        if (m_options.onAnnotationsGenerated)
            m_options.onAnnotationsGenerated(urls);
        m_isGenerating = false;
        emit changed();
    }, [this](const std::exception &error) {
        log().warning(std::string("Error generating annotations: ") + error.what());
        m_notice = QStringLiteral("Failed to generate annotations");
        m_isGenerating = false;
        emit changed();
    });
}

} // namespace movara
