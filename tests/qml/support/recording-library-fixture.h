#pragma once

#include "support/done-recorder.h"
#include "support/standing-edit-player.h"
#include "support/statistics-fixture.h"

#include "components/pages/statistics-page/exercise-recording-library-page.view-model.h"
#include "components/shared/media/video-edit.page-model.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPromise>
#include <QQmlEngine>

#include <memory>
#include <vector>

namespace movara::test_support {

/// The recording library over recorded entries in memory, and the trimming page over a video editing
/// service that paints its thumbnails. Opened sets are listed in `done` ("open <entry>/<set>"); the set
/// note page counts as open until `closeSetPage`.
class RecordingLibraryFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;
    ~RecordingLibraryFixture() override { delete m_model.data(); delete m_trim.data(); }

    /// A library whose first page holds `sets` recorded sets, the first two with reviews closed.
    Q_INVOKABLE QObject *library(int sets)
    {
        // The library before goes first, then its state and history: the history's record services must end
        // before the next ones begin, or ending them puts back services of a history already gone.
        delete m_model.data();
        m_setPage.reset();
        m_state.reset();
        m_history.reset();
        m_history = std::make_unique<StatisticsStateFixture>();
        auto services = m_history->services();
        services.fetchExerciseEntriesWithVideo = [this, sets](const std::string &, const std::optional<DocumentSnapshot> &) {
            firestore::ExerciseEntriesQueryResult page;
            if (m_pagesServed++ == 0) {
                static const char *const kNames[] = {"Pull-up", "Handstand Push-up", "Front Lever", "Pistol Squat"};
                for (int i = 0; i < sets; ++i) {
                    BaseExerciseWorkout entry = statisticsEntry("e" + std::to_string(i), "p" + std::to_string(i % 4), 1, 5 + i);
                    entry.name = kNames[i % 4];
                    entry.entryId = "e" + std::to_string(i);
                    entry.createdBy = "me";
                    entry.sets[0].id = "s" + std::to_string(i);
                    entry.sets[0].attachment = FileAttachment::fromUploadedFile("set.mp4", "video", "https://files.example/set.mp4", "f" + std::to_string(i));
                    entry.sets[0].submissionClosed = i < 2;
                    page.entries.push_back(entry);
                }
                page.lastDocument = DocumentSnapshot{};
            }
            return QtFuture::makeReadyFuture(page);
        };
        m_pagesServed = 0;
        m_state = std::make_shared<statistics::ExerciseEntriesState>(services);
        statistics::ExerciseRecordingGridViewModel::Services grid;
        grid.signedInUid = [] { return std::optional<std::string>("me"); };
        grid.isCoachingPlatform = true;
        grid.fileExists = [](const FileAttachment::LocalFile &) { return true; };
        grid.openSet = [this](const BaseExerciseWorkout &entry, const ExerciseSet &set) {
            record(QStringLiteral("open %1/%2").arg(QString::fromStdString(*entry.entryId), QString::fromStdString(*set.id)));
            m_setPage = std::make_shared<QPromise<void>>();
            m_setPage->start();
            return m_setPage->future();
        };
        auto *model = new statistics::ExerciseRecordingLibraryPageViewModel(m_state, grid, [] { return true; });
        // The fixture deletes its models; the engine must not collect them first.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        m_model = model;
        return model;
    }

    /// The set note page closes after it marked the first set's feedback as seen.
    Q_INVOKABLE void closeSetPage()
    {
        if (!m_setPage)
            return;
        m_state->videoEntries().front()->sets[0].feedbackSeenAt = 1;
        m_setPage->finish();
    }

    Q_INVOKABLE int fetches() const { return m_pagesServed; }

    /// The trimming page on a 7-second video whose seven thumbnails are numbered squares.
    Q_INVOKABLE QObject *trimPage()
    {
        delete m_trim.data();
        m_editing.lastRequest.reset();
        VideoEditPageModel::Services services;
        services.editing = &m_editing;
        services.makePlayer = [] { return std::unique_ptr<IVideoEditPlayer>(std::make_unique<StandingEditPlayer>()); };
        services.screenWidth = [] { return 1280.0; };
        services.pixelRatio = [] { return 1.0; };
        auto *page = new VideoEditPageModel(PickedVideo{std::nullopt, std::string("video/mp4"), QByteArray(16, 'v')}, services);
        QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
        m_trim = page;
        return page;
    }

    /// What the trimming page asked the last render for: {"colorMatrices": [[20 numbers]], "blur", "cropWidth",
    /// "cropHeight"} (no crop: 0); empty before any render.
    Q_INVOKABLE QVariantMap lastRender() const
    {
        if (!m_editing.lastRequest)
            return {};
        const VideoRenderRequest &request = *m_editing.lastRequest;
        QVariantList matrices;
        for (const auto &matrix : request.colorMatrices) {
            QVariantList values;
            for (const float value : matrix)
                values.append(double(value));
            matrices.append(QVariant(values));
        }
        return {{"colorMatrices", matrices},
                {"blur", request.blur},
                {"cropWidth", request.transform ? request.transform->cropWidth : 0},
                {"cropHeight", request.transform ? request.transform->cropHeight : 0}};
    }

    Q_INVOKABLE QString shotPath(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("MOVARA_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return {};
        QDir().mkpath(folder);
        return QDir(folder).filePath(name + QStringLiteral(".png"));
    }

private:
    class PaintedEditing : public IVideoEditingService {
    public:
        QFuture<VideoMetadata> videoMetadata(const VideoFile &) override
        {
            return QtFuture::makeReadyFuture(VideoMetadata{7000, 1280, 720, 0});
        }
        QFuture<std::vector<QByteArray>> videoThumbnails(const VideoFile &, const std::vector<int64_t> &times, QSize box) override
        {
            std::vector<QByteArray> images;
            for (size_t i = 0; i < times.size(); ++i) {
                QImage image(box, QImage::Format_RGB32);
                image.fill(QColor::fromHsv(int(i) * 40, 160, 200));
                QPainter painter(&image);
                painter.setPen(Qt::white);
                QFont font = painter.font();
                font.setPixelSize(box.height() / 4);
                painter.setFont(font);
                painter.drawText(image.rect(), Qt::AlignCenter, QString::number(times[i]) + QStringLiteral(" ms"));
                painter.end();
                QByteArray jpeg;
                QBuffer buffer(&jpeg);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "JPEG");
                images.push_back(jpeg);
            }
            return QtFuture::makeReadyFuture(images);
        }
        QFuture<QByteArray> renderVideo(const VideoFile &, const VideoRenderRequest &request) override
        {
            lastRequest = request;
            return QtFuture::makeReadyFuture(QByteArray("rendered"));
        }
        std::optional<VideoRenderRequest> lastRequest;
    };

    std::unique_ptr<StatisticsStateFixture> m_history;
    std::shared_ptr<statistics::ExerciseEntriesState> m_state;
    QPointer<QObject> m_model;
    QPointer<QObject> m_trim;
    std::shared_ptr<QPromise<void>> m_setPage;
    PaintedEditing m_editing;
    int m_pagesServed = 0;
};

} // namespace movara::test_support
