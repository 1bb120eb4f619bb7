#include "components/pages/workout-log-page/progress-photos.ui.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "models/services/model-services.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"

#include <QJSEngine>
#include <QVariantMap>

namespace movara {

namespace {

QString progressPhotosUiText(const char *key) { return QString::fromStdString(services::text(key)); }

constexpr ProgressPhotoSource kProgressPhotoSources[] = {ProgressPhotoSource::camera, ProgressPhotoSource::galleryImage,
                                                         ProgressPhotoSource::galleryVideo};

std::optional<std::filesystem::path> progressPhotoPath(const std::optional<PickedFile> &file)
{
    if (!file || file->path.empty())
        return std::nullopt;
    return std::filesystem::path(file->path);
}

} // namespace

QVariantList ProgressPhotoSourceSheet::rows()
{
    const auto row = [](const char *icon, const char *key) {
        return QVariantMap{{"icon", icon}, {"text", progressPhotosUiText(key)}};
    };
    return {row("photo_camera", "app.workoutLogPage.progressPhotos.sourceCamera"),
            row("photo_library", "app.workoutLogPage.progressPhotos.sourceGalleryImage"),
            row("video_collection", "app.workoutLogPage.progressPhotos.sourceGalleryVideo")};
}

QString ProgressPhotoCaptionField::hint() { return progressPhotosUiText("app.workoutLogPage.progressPhotos.captionHint"); }

QFuture<std::optional<ProgressPhotoSource>> KitProgressPhotosUi::chooseSource()
{
    auto *sheet = new ProgressPhotoSourceSheet;
    QJSEngine::setObjectOwnership(sheet, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutLogPage/parts/ProgressPhotoSourceSheet.qml"));
    request.bodyModel = sheet;
    DialogStack &stack = m_dialogs.stack();
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(sheet, &ProgressPhotoSourceSheet::chosen, &stack,
                     [stack = &stack, id = shown.id](int index) { stack->close(id, index); });
    return shown.outcome.then([sheet](const DialogOutcome &outcome) -> std::optional<ProgressPhotoSource> {
        sheet->deleteLater();
        bool ok = false;
        const int index = outcome.value.toInt(&ok);
        if (!outcome.value.isValid() || !ok || index < 0 || index >= static_cast<int>(std::size(kProgressPhotoSources)))
            return std::nullopt;
        return kProgressPhotoSources[index];
    });
}

QFuture<std::optional<std::filesystem::path>> KitProgressPhotosUi::pickFile(ProgressPhotoSource source)
{
    if (source == ProgressPhotoSource::camera)
        return QtFuture::makeExceptionalFuture<std::optional<std::filesystem::path>>(
            std::make_exception_ptr(std::runtime_error("No camera is available on this device")));
    AppImagePicker picker(m_picker);
    QFuture<std::optional<PickedFile>> picked =
        source == ProgressPhotoSource::galleryVideo ? picker.pickVideo() : picker.pickImage(ImageSource::gallery);
    return picked.then(continuationAnchor(), [](const std::optional<PickedFile> &file) { return progressPhotoPath(file); });
}

QFuture<std::optional<QString>> KitProgressPhotosUi::promptCaption()
{
    auto *field = new ProgressPhotoCaptionField;
    QJSEngine::setObjectOwnership(field, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = progressPhotosUiText("app.workoutLogPage.progressPhotos.captionDialogTitle");
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutLogPage/parts/ProgressPhotoCaptionBody.qml"));
    request.bodyModel = field;
    request.buttons = {DialogButton{progressPhotosUiText("app.general.cancel"), DialogButtonStyle::Plain, false},
                       DialogButton{progressPhotosUiText("app.general.save"), DialogButtonStyle::Emphasised, true}};
    return m_dialogs.stack().show(std::move(request)).outcome.then([field](const DialogOutcome &outcome) -> std::optional<QString> {
        field->deleteLater();
        if (outcome.value.toBool() != true)
            return std::nullopt;
        return field->text().trimmed();
    });
}

QFuture<ProgressMedia> KitProgressPhotosUi::uploadWithProgress(
    const std::function<QFuture<ProgressMedia>(std::function<void(double)>)> &task, const QString &text)
{
    return m_dialogs.showUploadProgressWhile<ProgressMedia>(
        [task](std::function<double(double)> report) { return task([report](double fraction) { report(fraction); }); },
        text);
}

QFuture<std::optional<bool>> KitProgressPhotosUi::confirmDelete()
{
    return m_dialogs.showConfirmDialog({}, progressPhotosUiText("app.workoutLogPage.progressPhotos.deleteConfirm"));
}

void KitProgressPhotosUi::showError()
{
    leaveRunning(continuationAnchor(), m_dialogs.showErrorDialog(), "Showing the progress photo error");
}

} // namespace movara
