#pragma once

#include "models/organization-landing-page/organization-landing-page.model.h"
#include "sdk/file-picker.client.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::landing {

/// What every landing page editor is made with.
struct LandingEditorServices {
    /// The landing page the organisation state holds; editors change it in place and never copy it.
    std::function<std::optional<OrganizationLandingPage> &()> landingPage;
    /// Stores the whole held page behind the busy spinner; fails when no organisation is selected.
    std::function<QFuture<void>()> saveLandingPage;
    /// A plain message that is not kept on screen.
    std::function<void(const QString &message)> showMessage;
    std::function<void(const QString &message)> showSuccess;
    /// The error dialog with the title and its default message.
    std::function<void(const QString &title)> showError;
    /// One picture from the gallery, none when cancelled.
    std::function<QFuture<std::optional<PickedFile>>()> pickImage;
    /// Any number of pictures, none when cancelled.
    std::function<QFuture<std::vector<PickedFile>>()> pickImages;
    /// Stores the file under the storage path and answers its public address.
    std::function<QFuture<std::string>(const QString &file, const std::string &storagePath)> upload;
    /// Closes the editor when it is still shown.
    std::function<void()> close;
};

/// The part every landing page editor shares: the save of the whole page with its messages, and the pick
/// and upload of pictures with the editor's uploading flag.
class LandingEditorFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor.")
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
public:
    explicit LandingEditorFrame(LandingEditorServices services, QObject *parent = nullptr);

    std::optional<OrganizationLandingPage> &page() { return m_services.landingPage(); }
    /// The held page, a new blank one made the held one when there is none.
    OrganizationLandingPage &ensurePage();
    bool uploading() const { return m_uploading; }

    /// Shows the failed rule's message, else saves the page, reports the success and closes.
    void save(const std::optional<QString> &failure, const QString &success);

    /// One picture's pick and upload under the folder; `started` runs once a file is picked, `uploaded`
    /// with its address, `finished` after either outcome. A failure shows the dialog unless `silent`.
    struct Upload {
        std::string folder;
        std::function<void(const PickedFile &)> started;
        std::function<void(const std::string &address)> uploaded;
        std::function<void()> failed;
        std::function<void()> finished;
        bool silent = false;
    };
    void pickAndUpload(Upload upload);
    /// The editor's own picture: the editor's uploading flag is set while it uploads.
    void pickAndUploadImage(const std::string &folder, std::function<void(const std::string &address)> write);
    /// Several pictures, uploaded one after another in the order picked; the first failure stops the rest.
    /// `append` runs for each uploaded picture and answers false when the record has gone.
    void pickAndUploadImages(const std::string &folder, std::function<bool()> hasRecord,
                             std::function<void(const std::string &address)> append);

signals:
    void uploadingChanged();
    /// The page's data changed under the editor (an upload landed): the editor shows it again.
    void changed();

private:
    void setUploading(bool uploading);
    void uploadNext(std::shared_ptr<std::vector<PickedFile>> files, std::size_t next, std::string folder,
                    std::function<void(const std::string &)> append);

    LandingEditorServices m_services;
    bool m_uploading = false;
};

} // namespace movara::landing
