#include "i18n/locale-settings.h"
#include "i18n/tree-record-texts.h"
#include "models/services/model-services.h"
#include "root/qml-registration.h"
#include "support/animation-clock.h"
#include "support/coach-workspace-fixture.h"
#include "support/content-libraries-fixture.h"
#include "support/organization-fixture.h"
#include "support/landing-fixture.h"
#include "support/landing-settings-fixture.h"
#include "support/content-cards-fixture.h"
#include "support/schedule-cards-fixture.h"
#include "support/content-page-fixture.h"
#include "support/preset-list-fixture.h"
#include "support/preset-editor-fixture.h"
#include "support/prescription-editor-fixture.h"
#include "support/fake-upload-queue.h"
#include "support/kit-fixture.h"
#include "support/machine-scan-fixture.h"
#include "support/cardio-pages-fixture.h"
#include "support/pose-overlay-fixture.h"
#include "support/ml-rep-classifier-page-fixture.h"
#include "support/pose-test-page-fixture.h"
#include "support/ml-capture-page-fixture.h"
#include "support/follow-along-player-fixture.h"
#include "support/list-fixture.h"
#include "support/nested-list-fixture.h"
#include "support/finish-dialog-fixture.h"
#include "support/form-cues-fixture.h"
#include "support/overview-fixture.h"
#include "support/workout-page-fixture.h"
#include "support/workout-settings-fixture.h"
#include "support/set-row-fixture.h"
#include "support/tavik-fixture.h"
#include "support/unanswered-pictures.h"
#include "support/client-feed-fixture.h"
#include "support/last-views-fixture.h"
#include "support/exercise-actions-fixture.h"
#include "support/workout-controls-fixture.h"
#include "support/preset-page-fixture.h"
#include "support/catalogue-affiliate-fixture.h"
#include "support/routine-page-fixture.h"
#include "support/evolution-pages-fixture.h"
#include "support/schedule-page-fixture.h"
#include "support/phase-schedule-builder-fixture.h"
#include "support/program-pages-fixture.h"
#include "support/fake-media-resolver.h"
#include "support/home-fixture.h"
#include "support/profile-fixture.h"
#include "support/community-fixture.h"
#include "support/admin-fixture.h"
#include "support/chat-fixture.h"
#include "support/assistant-fixture.h"
#include "support/statistics-page-fixture.h"
#include "support/recording-library-fixture.h"
#include "support/exercise-statistics-fixture.h"
#include "support/manual-volume-fixture.h"
#include "support/answer-map-fixture.h"
#include "support/questionnaire-fixture.h"
#include "support/equipment-selection-fixture.h"
#include "support/workout-log-fixture.h"
#include "support/set-note-fixture.h"
#include "support/workout-generator-fixture.h"
#include "support/onboarding-fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

/// Media made when the runner starts, for the media views: a two-second test pattern video made by FFmpeg's
/// generated sources, once silent and once with a tone (none where ffmpeg is missing), and a small picture.
class TestMedia : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString videoPath MEMBER m_videoPath CONSTANT)
    Q_PROPERTY(QString videoWithSoundPath MEMBER m_videoWithSoundPath CONSTANT)
    Q_PROPERTY(QString imagePath MEMBER m_imagePath CONSTANT)
    /// The picture's bytes, for content held in memory only.
    Q_PROPERTY(QByteArray imageBytes MEMBER m_imageBytes CONSTANT)
public:
    explicit TestMedia(QObject *parent) : QObject(parent)
    {
        m_imagePath = m_dir.filePath("picture.png");
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(m_imagePath);
        QFile saved(m_imagePath);
        if (saved.open(QIODevice::ReadOnly))
            m_imageBytes = saved.readAll();
        const QString video = m_dir.filePath("pattern.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x90:rate=25", "-pix_fmt",
                                "yuv420p", "-c:v", "mpeg4", "-y", video});
        if (ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0)
            m_videoPath = video;
        const QString withSound = m_dir.filePath("pattern-with-sound.mp4");
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x90:rate=25", "-f", "lavfi", "-i",
                                "sine=frequency=440:duration=2", "-pix_fmt", "yuv420p", "-c:v", "mpeg4", "-c:a", "aac",
                                "-shortest", "-y", withSound});
        if (ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0)
            m_videoWithSoundPath = withSound;
    }

private:
    QTemporaryDir m_dir;
    QString m_videoPath;
    QString m_videoWithSoundPath;
    QString m_imagePath;
    QByteArray m_imageBytes;
};

void qml_register_types_Movara_TextsFixture();

/// Registers the App's modules once, runs animations on a clock the tests can freeze and advance
/// (`import Movara.Testing`, `AnimationClock`), offers the fakes that view tests drive, and lets every
/// test engine find the modules.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // Made for the first file that needs it only: most files show no media.
        qmlRegisterSingletonType<TestMedia>("Movara.Testing", 1, 0, "TestMedia", [this](QQmlEngine *, QJSEngine *) -> QObject * {
            if (!m_media)
                m_media = new TestMedia(QCoreApplication::instance());
            QJSEngine::setObjectOwnership(m_media, QJSEngine::CppOwnership);
            return m_media;
        });
        movara::registerQmlTypes();
        qml_register_types_Movara_TextsFixture();
        m_clock = new movara::test_support::AnimationClock(QCoreApplication::instance());
        m_clock->install();
        qmlRegisterSingletonType<movara::test_support::AnimationClock>(
            "Movara.Testing", 1, 0, "AnimationClock", [clock = m_clock](QQmlEngine *, QJSEngine *) -> QObject * {
                QJSEngine::setObjectOwnership(clock, QJSEngine::CppOwnership);
                return clock;
            });
        qmlRegisterType<movara::test_support::FakeUploadQueue>("Movara.Testing", 1, 0, "FakeUploadQueue");
        qmlRegisterType<movara::test_support::SetRowFixture>("Movara.Testing", 1, 0, "SetRowFixture");
        qmlRegisterType<movara::test_support::TavikFixture>("Movara.Testing", 1, 0, "TavikFixture");
        qmlRegisterType<movara::test_support::LastViewsFixture>("Movara.Testing", 1, 0, "LastViewsFixture");
        qmlRegisterType<movara::test_support::ClientFeedFixture>("Movara.Testing", 1, 0, "ClientFeedFixture");
        qmlRegisterType<movara::test_support::ExerciseActionsFixture>("Movara.Testing", 1, 0, "ExerciseActionsFixture");
        qmlRegisterType<movara::test_support::FinishDialogFixture>("Movara.Testing", 1, 0, "FinishDialogFixture");
        qmlRegisterType<movara::test_support::WorkoutControlsFixture>("Movara.Testing", 1, 0, "WorkoutControlsFixture");
        qmlRegisterType<movara::test_support::PresetPageFixture>("Movara.Testing", 1, 0, "PresetPageFixture");
        qmlRegisterType<movara::test_support::CatalogueAffiliateFixture>("Movara.Testing", 1, 0, "CatalogueAffiliateFixture");
        qmlRegisterType<movara::test_support::OverviewFixture>("Movara.Testing", 1, 0, "OverviewFixture");
        qmlRegisterType<movara::test_support::WorkoutPageFixture>("Movara.Testing", 1, 0, "WorkoutPageFixture");
        qmlRegisterType<movara::test_support::WorkoutSettingsFixture>("Movara.Testing", 1, 0, "WorkoutSettingsFixture");
        // Records put their texts (units, rest, badges) in English, as the App does by default.
        m_recordTexts = std::make_unique<movara::TreeRecordTexts>(movara::LocaleSettings::instance());
        movara::modelServices().texts = m_recordTexts.get();
        m_resolver = new movara::test_support::FakeMediaResolver(QCoreApplication::instance());
        qmlRegisterSingletonType<movara::test_support::FakeMediaResolver>(
            "Movara.Testing", 1, 0, "FakeMediaResolver", [resolver = m_resolver](QQmlEngine *, QJSEngine *) -> QObject * {
                QJSEngine::setObjectOwnership(resolver, QJSEngine::CppOwnership);
                return resolver;
            });
        qmlRegisterType<movara::test_support::KitFixture>("Movara.Testing", 1, 0, "KitFixture");
        qmlRegisterType<movara::test_support::RecordingLibraryFixture>("Movara.Testing", 1, 0, "RecordingLibraryFixture");
        qmlRegisterType<movara::test_support::MachineScanFixture>("Movara.Testing", 1, 0, "MachineScanFixture");
        qmlRegisterType<movara::test_support::CardioPagesFixture>("Movara.Testing", 1, 0, "CardioPagesFixture");
        qmlRegisterType<movara::test_support::PoseOverlayFixture>("Movara.Testing", 1, 0, "PoseOverlayFixture");
        qmlRegisterType<movara::test_support::MlRepClassifierPageFixture>("Movara.Testing", 1, 0, "MlRepClassifierPageFixture");
        qmlRegisterType<movara::test_support::PoseTestPageFixture>("Movara.Testing", 1, 0, "PoseTestPageFixture");
        qmlRegisterType<movara::test_support::MlCapturePageFixture>("Movara.Testing", 1, 0, "MlCapturePageFixture");
        qmlRegisterType<movara::test_support::FollowAlongPlayerFixture>("Movara.Testing", 1, 0, "FollowAlongPlayerFixture");
        qmlRegisterType<movara::test_support::EvolutionPagesFixture>("Movara.Testing", 1, 0, "EvolutionPagesFixture");
        qmlRegisterType<movara::test_support::ListFixture>("Movara.Testing", 1, 0, "ListFixture");
        qmlRegisterType<movara::test_support::ContentCardsFixture>("Movara.Testing", 1, 0, "ContentCardsFixture");
        qmlRegisterType<movara::test_support::HomeFixture>("Movara.Testing", 1, 0, "HomeFixture");
        qmlRegisterType<movara::test_support::ScheduleCardsFixture>("Movara.Testing", 1, 0, "ScheduleCardsFixture");
        qmlRegisterType<movara::test_support::FormCuesFixture>("Movara.Testing", 1, 0, "FormCuesFixture");
        qmlRegisterType<movara::test_support::ContentPageFixture>("Movara.Testing", 1, 0, "ContentPageFixture");
        qmlRegisterType<movara::test_support::PresetListFixture>("Movara.Testing", 1, 0, "PresetListFixture");
        qmlRegisterType<movara::test_support::PresetEditorFixture>("Movara.Testing", 1, 0, "PresetEditorFixture");
        qmlRegisterType<movara::test_support::PrescriptionEditorFixture>("Movara.Testing", 1, 0, "PrescriptionEditorFixture");
        qmlRegisterType<movara::test_support::RoutinePageFixture>("Movara.Testing", 1, 0, "RoutinePageFixture");
        qmlRegisterType<movara::test_support::SchedulePageFixture>("Movara.Testing", 1, 0, "SchedulePageFixture");
        qmlRegisterType<movara::test_support::PhaseScheduleBuilderFixture>("Movara.Testing", 1, 0, "PhaseScheduleBuilderFixture");
        qmlRegisterType<movara::test_support::ProgramPagesFixture>("Movara.Testing", 1, 0, "ProgramPagesFixture");
        qmlRegisterType<movara::test_support::NestedListFixture>("Movara.Testing", 1, 0, "NestedListFixture");
        qmlRegisterType<movara::test_support::WorkoutLogFixture>("Movara.Testing", 1, 0, "WorkoutLogFixture");
        qmlRegisterType<movara::test_support::SetNoteFixture>("Movara.Testing", 1, 0, "SetNoteFixture");
        qmlRegisterType<movara::test_support::ProfileFixture>("Movara.Testing", 1, 0, "ProfileFixture");
        qmlRegisterType<movara::test_support::CoachWorkspaceFixture>("Movara.Testing", 1, 0, "CoachWorkspaceFixture");
        qmlRegisterType<movara::test_support::ContentLibrariesFixture>("Movara.Testing", 1, 0, "ContentLibrariesFixture");
        qmlRegisterType<movara::test_support::OrganizationFixture>("Movara.Testing", 1, 0, "OrganizationFixture");
        qmlRegisterType<movara::test_support::LandingFixture>("Movara.Testing", 1, 0, "LandingFixture");
        qmlRegisterType<movara::test_support::LandingSettingsFixture>("Movara.Testing", 1, 0, "LandingSettingsFixture");
        qmlRegisterType<movara::test_support::CommunityFixture>("Movara.Testing", 1, 0, "CommunityFixture");
        qmlRegisterType<movara::test_support::AdminFixture>("Movara.Testing", 1, 0, "AdminFixture");
        qmlRegisterType<movara::test_support::ChatFixture>("Movara.Testing", 1, 0, "ChatFixture");
        qmlRegisterType<movara::test_support::AssistantFixture>("Movara.Testing", 1, 0, "AssistantFixture");
        qmlRegisterType<movara::test_support::StatisticsPageFixture>("Movara.Testing", 1, 0, "StatisticsPageFixture");
        qmlRegisterType<movara::test_support::ExerciseStatisticsFixture>("Movara.Testing", 1, 0, "ExerciseStatisticsFixture");
        qmlRegisterType<movara::test_support::ManualVolumeFixture>("Movara.Testing", 1, 0, "ManualVolumeFixture");
        qmlRegisterType<movara::test_support::AnswerMapFixture>("Movara.Testing", 1, 0, "AnswerMapFixture");
        qmlRegisterType<movara::test_support::QuestionnaireFixture>("Movara.Testing", 1, 0, "QuestionnaireFixture");
        qmlRegisterType<movara::test_support::EquipmentSelectionFixture>("Movara.Testing", 1, 0, "EquipmentSelectionFixture");
        qmlRegisterType<movara::test_support::WorkoutGeneratorFixture>("Movara.Testing", 1, 0, "WorkoutGeneratorFixture");
        qmlRegisterType<movara::test_support::OnboardingFixture>("Movara.Testing", 1, 0, "OnboardingFixture");
    }
    /// Called for each test file: a clock that the previous file froze runs again.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_clock->thaw();
        movara::configureEngine(*engine);
        // The engine owns its providers.
        engine->addImageProvider(QString::fromLatin1(movara::test_support::UnansweredPictures::kId),
                                 new movara::test_support::UnansweredPictures);
    }

    /// Called once after the last test file: animations go back to Qt's own clock before the application ends.
    void cleanupTestCase()
    {
        m_clock->uninstall();
        movara::modelServices().texts = nullptr;
    }

private:
    movara::test_support::AnimationClock *m_clock = nullptr;
    TestMedia *m_media = nullptr;
    std::unique_ptr<movara::TreeRecordTexts> m_recordTexts;
    movara::test_support::FakeMediaResolver *m_resolver = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(movara, Setup)

#include "qml-tests-main.moc"
