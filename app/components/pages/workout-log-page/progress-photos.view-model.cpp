#include "components/pages/workout-log-page/progress-photos.view-model.h"

#include "blocs/progress-media.state.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QJsonDocument>
#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

QString progressPhotosText(const char *key) { return QString::fromStdString(services::text(key)); }

std::shared_ptr<QPromise<void>> progressPhotosFlow()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    return done;
}

} // namespace

std::optional<std::string> progressPhotoCaption(const QString &text)
{
    const QString caption = text.trimmed().left(kProgressPhotoCaptionLength).trimmed();
    if (caption.isEmpty())
        return std::nullopt;
    return caption.toStdString();
}

ProgressPhotosViewModel::ProgressPhotosViewModel(Services services, std::string workoutId,
                                                 std::optional<std::string> workoutName, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services)), m_workoutId(std::move(workoutId)),
      m_workoutName(std::move(workoutName))
{
    follow();
}

void ProgressPhotosViewModel::follow()
{
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!uid || !m_services.state)
        return;
    m_key = ProgressMediaState::keyOf(*uid, m_workoutId);
    ProgressMediaState *state = m_services.state;
    const std::vector<ProgressMedia> &latest = state->streamForWorkout(*uid, m_workoutId);
    connect(state, &ProgressMediaState::workoutMediaChanged, this, [this, state, uid = *uid](const QString &key) {
        if (key.toStdString() == m_key)
            sync(state->streamForWorkout(uid, m_workoutId));
    });
    sync(latest);
}

void ProgressPhotosViewModel::sync(const std::vector<ProgressMedia> &latest)
{
    const int before = count();
    const auto has = [](const std::vector<ProgressMedia> &list, const std::string &id) {
        return std::any_of(list.begin(), list.end(), [&id](const ProgressMedia &m) { return m.id == id; });
    };
    for (int row = count() - 1; row >= 0; --row) {
        if (has(latest, m_media[row].id))
            continue;
        beginRemoveRows({}, row, row);
        m_media.erase(m_media.begin() + row);
        endRemoveRows();
    }
    for (int row = 0; row < static_cast<int>(latest.size()); ++row) {
        if (row < count() && m_media[row].id == latest[row].id) {
            if (!(m_media[row] == latest[row])) {
                m_media[row] = latest[row];
                emit dataChanged(index(row), index(row));
            }
            continue;
        }
        if (has(m_media, latest[row].id)) {
            // Reordered: rare enough (a changed time) that the whole list is told again.
            beginResetModel();
            m_media = latest;
            endResetModel();
            break;
        }
        beginInsertRows({}, row, row);
        m_media.insert(m_media.begin() + row, latest[row]);
        endInsertRows();
    }
    if (count() != before)
        emit countChanged();
}

int ProgressPhotosViewModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant ProgressPhotosViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const ProgressMedia &media = m_media[index.row()];
    switch (role) {
    case IdRole: return QString::fromStdString(media.id);
    case AttachmentRole:
        return QJsonDocument::fromJson(QByteArray::fromStdString(media.attachment.toJson().dump())).toVariant();
    case CaptionRole: return QString::fromStdString(media.caption.value_or(""));
    case DocPathRole: return QString::fromStdString(media.attachment.docPath.value_or("ProgressMedia/" + media.id));
    default: return {};
    }
}

QHash<int, QByteArray> ProgressPhotosViewModel::roleNames() const
{
    return {{IdRole, "mediaId"}, {AttachmentRole, "attachment"}, {CaptionRole, "caption"}, {DocPathRole, "docPath"}};
}

QString ProgressPhotosViewModel::title() const { return progressPhotosText("app.workoutLogPage.progressPhotos.title"); }

QString ProgressPhotosViewModel::emptyText() const
{
    return progressPhotosText("app.workoutLogPage.progressPhotos.emptyState");
}

QFuture<void> ProgressPhotosViewModel::pickAndUpload()
{
    auto done = progressPhotosFlow();
    IProgressPhotosUi *ui = m_services.ui.get();
    if (!ui || m_busy) {
        done->finish();
        return done->future();
    }
    const auto end = [done] { done->finish(); };
    whenDone(
        this, failedOnThrow([&] { return ui->chooseSource(); }),
        [this, ui, done, end](std::optional<ProgressPhotoSource> source) {
            if (!source)
                return end();
            whenDone(
                this, failedOnThrow([&] { return ui->pickFile(*source); }),
                [this, ui, done, end, source = *source](std::optional<std::filesystem::path> file) {
                    if (!file)
                        return end();
                    whenDone(
                        this, failedOnThrow([&] { return ui->promptCaption(); }),
                        [this, done, end, source, file = *file](std::optional<QString> caption) {
                            if (!caption)
                                return end();
                            upload(file, source, progressPhotoCaption(*caption), done);
                        },
                        [end](const std::exception &) { end(); });
                },
                [ui, end](const std::exception &error) {
                    log().severe(std::string("ProgressPhotos pick failed ") + error.what());
                    ui->showError();
                    end();
                });
        },
        [end](const std::exception &) { end(); });
    return done->future();
}

void ProgressPhotosViewModel::upload(std::filesystem::path file, ProgressPhotoSource source,
                                     std::optional<std::string> caption, std::shared_ptr<QPromise<void>> done)
{
    IProgressPhotosUi *ui = m_services.ui.get();
    ProgressMediaState *state = m_services.state;
    const std::string fileType = source == ProgressPhotoSource::galleryVideo ? "video" : "image";
    setBusy(true);
    const auto task = [state, caption, file, fileType, workoutId = m_workoutId,
                       workoutName = m_workoutName](std::function<void(double)> progress) {
        if (!state)
            return QtFuture::makeExceptionalFuture<ProgressMedia>(
                std::make_exception_ptr(std::runtime_error("No progress media holder")));
        return state->addPhoto(caption, file, fileType, std::move(progress), workoutId, workoutName);
    };
    // The new record reaches the list through the holder's stream, like one added elsewhere.
    whenDone(
        this, failedOnThrow([&] { return ui->uploadWithProgress(task, progressPhotosText("app.workoutLogPage.progressPhotos.uploading")); }),
        [this, done](const ProgressMedia &) {
            setBusy(false);
            done->finish();
        },
        [this, ui, done](const std::exception &error) {
            log().severe(std::string("ProgressPhotos upload failed ") + error.what());
            setBusy(false);
            ui->showError();
            done->finish();
        });
}

QFuture<void> ProgressPhotosViewModel::confirmDelete(int row)
{
    auto done = progressPhotosFlow();
    IProgressPhotosUi *ui = m_services.ui.get();
    if (!ui || !m_services.state || row < 0 || row >= count()) {
        done->finish();
        return done->future();
    }
    const ProgressMedia media = m_media[row];
    ProgressMediaState *state = m_services.state;
    whenDone(
        this, failedOnThrow([&] { return ui->confirmDelete(); }),
        [this, ui, state, media, done](std::optional<bool> confirmed) {
            if (confirmed != true) {
                done->finish();
                return;
            }
            whenDone(
                this, failedOnThrow([&] { return state->removePhoto(media); }), [done] { done->finish(); },
                [ui, done](const std::exception &error) {
                    log().severe(std::string("ProgressPhotos delete failed ") + error.what());
                    ui->showError();
                    done->finish();
                });
        },
        [done](const std::exception &) { done->finish(); });
    return done->future();
}

void ProgressPhotosViewModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace movara
