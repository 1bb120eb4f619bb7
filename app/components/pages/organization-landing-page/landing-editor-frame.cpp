#include "components/pages/organization-landing-page/landing-editor-frame.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::landing {

LandingEditorFrame::LandingEditorFrame(LandingEditorServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

OrganizationLandingPage &LandingEditorFrame::ensurePage()
{
    std::optional<OrganizationLandingPage> &held = page();
    if (!held)
        held = OrganizationLandingPage{};
    return *held;
}

void LandingEditorFrame::save(const std::optional<QString> &failure, const QString &success)
{
    if (failure) {
        m_services.showMessage(*failure);
        return;
    }
    whenDone(
        this, failedOnThrow([this] { return m_services.saveLandingPage(); }),
        [this, success] {
            m_services.showSuccess(success);
            m_services.close();
        },
        [this](const std::exception &) { m_services.showError(Texts::instance().organization()->landingEditor()->frame()->saveFailed()); });
}

void LandingEditorFrame::pickAndUpload(Upload upload)
{
    auto shared = std::make_shared<Upload>(std::move(upload));
    whenDone(
        this, m_services.pickImage(),
        [this, shared](const std::optional<PickedFile> &file) {
            if (!file)
                return;
            if (shared->started)
                shared->started(*file);
            const std::string path = shared->folder + pickedFileName(file->path);
            const auto end = [shared] {
                if (shared->finished)
                    shared->finished();
            };
            whenDone(
                this, failedOnThrow([&] { return m_services.upload(QString::fromStdString(file->path), path); }),
                [this, shared, end](const std::string &address) {
                    if (shared->uploaded)
                        shared->uploaded(address);
                    end();
                    emit changed();
                },
                [this, shared, end](const std::exception &) {
                    if (shared->failed)
                        shared->failed();
                    if (!shared->silent)
                        m_services.showError(Texts::instance().organization()->landingEditor()->frame()->uploadFailed());
                    end();
                    emit changed();
                });
        },
        [](const std::exception &) {});
}

void LandingEditorFrame::pickAndUploadImage(const std::string &folder, std::function<void(const std::string &)> write)
{
    pickAndUpload(Upload{
        .folder = folder,
        .started = [this](const PickedFile &) { setUploading(true); },
        .uploaded = std::move(write),
        .failed = {},
        .finished = [this] { setUploading(false); },
        .silent = false,
    });
}

void LandingEditorFrame::pickAndUploadImages(const std::string &folder, std::function<bool()> hasRecord,
                                             std::function<void(const std::string &)> append)
{
    whenDone(
        this, m_services.pickImages(),
        [this, folder, hasRecord, append](const std::vector<PickedFile> &files) {
            if (files.empty())
                return;
            setUploading(true);
            if (!hasRecord()) {
                setUploading(false);
                return;
            }
            uploadNext(std::make_shared<std::vector<PickedFile>>(files), 0, folder, append);
        },
        [](const std::exception &) {});
}

void LandingEditorFrame::uploadNext(std::shared_ptr<std::vector<PickedFile>> files, std::size_t next, std::string folder,
                                    std::function<void(const std::string &)> append)
{
    if (next >= files->size()) {
        setUploading(false);
        return;
    }
    const PickedFile &file = (*files)[next];
    const std::string path = folder + pickedFileName(file.path);
    whenDone(
        this, failedOnThrow([&] { return m_services.upload(QString::fromStdString(file.path), path); }),
        [this, files, next, folder, append](const std::string &address) {
            append(address);
            emit changed();
            uploadNext(files, next + 1, folder, append);
        },
        [this](const std::exception &) {
            m_services.showError(Texts::instance().organization()->landingEditor()->frame()->uploadsFailed());
            setUploading(false);
        });
}

void LandingEditorFrame::setUploading(bool uploading)
{
    if (m_uploading == uploading)
        return;
    m_uploading = uploading;
    emit uploadingChanged();
}

} // namespace movara::landing
