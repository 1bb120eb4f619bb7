#pragma once

#include "components/pages/organization-landing-page/landing-sections.h"
#include "models/json.h"
#include "models/organization.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::landing {

/// The coach's overview of the organisation's public landing page: public access, its address, the header
/// and the ordered sections with adding, opening, reordering and removing them. New repeatable sections get
/// a blank record that is dropped again when its editor is left without usable data.
class OrganizationLandingEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(bool isPublic READ isPublic NOTIFY organizationChanged)
    /// Each tile: {"key", "title", "subtitle", "icon", "known"}, in the section order.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
public:
    struct Services {
        /// The landing page the organisation state holds.
        std::function<std::optional<OrganizationLandingPage> &()> landingPage;
        /// Loads the stored page into the organisation state, dropping unsaved edits.
        std::function<QFuture<void>()> fetchLandingPage;
        std::function<QFuture<void>()> saveLandingPage;
        std::function<std::optional<Organization>()> organization;
        /// Writes the public flag into the held organisation and saves it; the held one keeps the value
        /// when the save fails.
        std::function<QFuture<void>(bool isPublic)> savePublic;
        std::function<void(const std::string &event, const Json &properties)> logEvent;
        std::function<void(const QString &message)> showSuccess;
        std::function<void(const QString &message)> showErrorSnackbar;
        std::function<void(const QString &title)> showError;
        std::function<void(const QString &title, const QString &message, const QString &button)> showAlert;
        std::function<void(const QString &text)> copyText;
        std::function<void(const QString &address)> openExternal;
        /// Where this machine serves the organisations' public pages; a page's address is it followed by the
        /// organisation's id. Fails, or is empty, while the pages cannot be served.
        std::function<QFuture<QString>()> landingPagesAddress;
        /// The add sheet: the chosen option's key, none when dismissed.
        std::function<QFuture<std::optional<std::string>>(const std::vector<SectionOption> &options)> chooseSection;
        std::function<QFuture<std::optional<bool>>()> confirmRemove;
        /// Opens the key's editor; settles when it is closed (at once for a key without an editor).
        std::function<QFuture<void>(const std::string &key)> openSection;
        std::function<void()> openHeader;
        std::function<int64_t()> nowMs;
    };

    explicit OrganizationLandingEditPageViewModel(Services services, QObject *parent = nullptr);

    bool isPublic() const;
    QVariantList tiles() const;
    const std::vector<std::string> &order() const { return m_order; }

    Q_INVOKABLE void setPublic(bool value);
    Q_INVOKABLE void copyAddress();
    Q_INVOKABLE void openPage();
    Q_INVOKABLE void openHeader();
    Q_INVOKABLE void openSection(const QString &key);
    Q_INVOKABLE void showAddSectionSheet();
    Q_INVOKABLE void removeSection(const QString &key);
    /// Moves the tile at `from` before the tile that stood at `to` (`to` may be the count).
    Q_INVOKABLE void reorder(int from, int to);
    /// A tile dropped the number of places down (up when negative) from where it stood.
    Q_INVOKABLE void moveBy(int from, int places);
    /// The organisation changed: the switch shows it again.
    Q_INVOKABLE void refresh();

    /// Settles once the section is added, or abandoned, and the order is stored.
    QFuture<void> addSection(const std::string &optionKey);
    /// Settles once the page fetched at creation is in.
    QFuture<void> loaded() const { return m_loaded; }

signals:
    void organizationChanged();
    void tilesChanged();

private:
    void initSectionOrder();
    QFuture<void> saveSectionOrder();
    /// The page's address; fails while there is none to show.
    QFuture<QString> address() const;
    void showUnavailable();

    Services m_services;
    std::vector<std::string> m_order;
    QFuture<void> m_loaded;
};

} // namespace movara::landing
