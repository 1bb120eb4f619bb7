#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {
class Organization;
}

namespace movara::landing {

/// What the editors of the organisation's own record are made with, beside the landing page's frame.
struct LandingOrganizationServices {
    /// The held organisation; none while none is selected.
    std::function<std::optional<Organization>()> organization;
    /// Changes the held organisation in memory; nothing while none is held.
    std::function<void(const std::function<void(Organization &)> &change)> changeOrganization;
    /// Stores the held organisation behind the busy spinner.
    std::function<QFuture<void>()> saveOrganization;
    /// Stores the file under the storage path behind a spinner with the message; answers its address.
    std::function<QFuture<std::string>(const QString &file, const std::string &path, const QString &message)> upload;
};

/// Adds a tag exactly as typed (blanks and repeats included); false when the text is empty.
bool addTagTo(std::optional<std::vector<std::string>> &tags, const QString &text);
/// Removes the first tag equal to the text.
void removeTagFrom(std::optional<std::vector<std::string>> &tags, const QString &text);

/// The organisation's banner, logo, name, description and tags. Texts and tags change the held record at
/// once; the picked banner and logo are uploaded at Save, which stores the organisation and stays open.
class LandingBasicInfoEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LandingEditorFrame *frame READ frame CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QStringList tags READ tags NOTIFY recordChanged)
    /// The picked file when there is one, else the stored address; empty without either.
    Q_PROPERTY(QString bannerSource READ bannerSource NOTIFY recordChanged)
    Q_PROPERTY(QString logoSource READ logoSource NOTIFY recordChanged)
public:
    LandingBasicInfoEditPageViewModel(LandingEditorServices services, LandingOrganizationServices organization,
                                      QObject *parent = nullptr);

    LandingEditorFrame *frame() const { return m_frame; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QStringList tags() const;
    QString bannerSource() const;
    QString logoSource() const;
    bool hasPickedBanner() const { return m_banner.has_value(); }
    bool hasPickedLogo() const { return m_logo.has_value(); }

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    /// Whether "add" makes a tag of the typed text.
    Q_INVOKABLE bool canAddTag(const QString &text) const { return !text.isEmpty(); }
    /// True when the tag field is to be cleared.
    Q_INVOKABLE bool addTag(const QString &text);
    Q_INVOKABLE void removeTag(const QString &text);
    Q_INVOKABLE void pickBanner();
    Q_INVOKABLE void pickLogo();
    Q_INVOKABLE void save();

    /// Uploads the picked banner, then the picked logo, writing their addresses; then runs `then`. A
    /// failure shows "Failed to save" and keeps the picked files.
    void uploadPictures(std::function<void()> then);
    void forgetPictures();
    const LandingOrganizationServices &organizationServices() const { return m_organization; }
    /// Shows "Failed to save".
    void failed();

signals:
    void recordChanged();

private:
    void pick(std::optional<PickedFile> &into);
    /// Uploads the picked file when there is one and writes its address; then runs `next`.
    void uploadPicked(const std::optional<PickedFile> &file, const QString &message,
                      std::function<void(Organization &, const std::string &)> write, std::function<void()> next);

    LandingEditorServices m_services;
    LandingOrganizationServices m_organization;
    LandingEditorFrame *m_frame;
    QString m_name, m_description;
    std::optional<PickedFile> m_banner, m_logo;
};

} // namespace movara::landing
