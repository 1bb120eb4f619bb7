#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace movara::landing {

OrganizationLandingEditPageViewModel::OrganizationLandingEditPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_order(defaultSectionOrder())
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_loaded = promise->future();
    const auto settle = [this, promise] {
        initSectionOrder();
        promise->finish();
    };
    whenDone(this, failedOnThrow([this] { return m_services.fetchLandingPage(); }), settle,
             [settle](const std::exception &) { settle(); });
}

bool OrganizationLandingEditPageViewModel::isPublic() const
{
    const std::optional<Organization> organization = m_services.organization();
    return organization && organization->isPublicLandingPage.value_or(false);
}

QVariantList OrganizationLandingEditPageViewModel::tiles() const
{
    const std::optional<OrganizationLandingPage> &page = m_services.landingPage();
    QVariantList tiles;
    for (const std::string &key : m_order) {
        const SectionTile tile = sectionTile(page, key);
        tiles.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(key)},
                                 {QStringLiteral("title"), tile.title},
                                 {QStringLiteral("subtitle"), tile.subtitle},
                                 {QStringLiteral("icon"), tile.icon},
                                 {QStringLiteral("known"), tile.known}});
    }
    return tiles;
}

void OrganizationLandingEditPageViewModel::initSectionOrder()
{
    m_order = initialSectionOrder(m_services.landingPage());
    emit tilesChanged();
}

void OrganizationLandingEditPageViewModel::setPublic(bool value)
{
    const std::optional<Organization> organization = m_services.organization();
    const std::string organizationId = organization && organization->id ? *organization->id : std::string();
    whenDone(
        this, failedOnThrow([this, value] { return m_services.savePublic(value); }),
        [this, organizationId, value] {
            m_services.logEvent("organization_landing_page_visibility_changed",
                                Json{{"organization_id", organizationId}, {"is_public", value}});
            m_services.showSuccess(Texts::instance().organization()->landingEditor()->list()->visibilityUpdated());
            emit organizationChanged();
        },
        [this](const std::exception &) {
            m_services.showError(Texts::instance().organization()->landingEditor()->list()->visibilityFailed());
            emit organizationChanged();
        });
}

QFuture<QString> OrganizationLandingEditPageViewModel::address() const
{
    const std::optional<Organization> organization = m_services.organization();
    const std::string id = organization && organization->id ? *organization->id : std::string();
    return failedOnThrow([this] { return m_services.landingPagesAddress(); })
        .then([id](const QString &base) {
            // Only a web address leaves the App: a base address of anything else shows nothing.
            const QUrl url(base);
            if (id.empty() || !url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
                throw std::runtime_error("the public pages have no web address");
            return publicLandingAddress(base, id);
        });
}

void OrganizationLandingEditPageViewModel::showUnavailable()
{
    auto *texts = Texts::instance().organization()->landingEditor()->list();
    m_services.showAlert(texts->pageUnavailableTitle(), texts->pageUnavailableText(), texts->understood());
}

void OrganizationLandingEditPageViewModel::copyAddress()
{
    whenDone(
        this, address(),
        [this](const QString &text) {
            m_services.copyText(text);
            m_services.showSuccess(Texts::instance().organization()->landingEditor()->list()->urlCopied());
        },
        [this](const std::exception &) { showUnavailable(); });
}

void OrganizationLandingEditPageViewModel::openPage()
{
    const std::optional<Organization> organization = m_services.organization();
    if (!organization || !organization->id)
        return;
    auto *texts = Texts::instance().organization()->landingEditor()->list();
    if (!isPublic()) {
        m_services.showAlert(texts->notPublicTitle(), texts->notPublicText(), texts->understood());
        return;
    }
    whenDone(
        this, address(), [this](const QString &text) { m_services.openExternal(text); },
        [this](const std::exception &e) {
            log().warning(std::string("Opening the public landing page failed: ") + e.what());
            showUnavailable();
        });
}

void OrganizationLandingEditPageViewModel::openHeader()
{
    m_services.openHeader();
}

void OrganizationLandingEditPageViewModel::openSection(const QString &key)
{
    leaveRunning(this, failedOnThrow([this, &key] { return m_services.openSection(key.toStdString()); }),
                 "Opening a landing page section");
}

void OrganizationLandingEditPageViewModel::showAddSectionSheet()
{
    whenDone(
        this, m_services.chooseSection(addSectionOptions(m_order)),
        [this](const std::optional<std::string> &key) {
            if (key)
                leaveRunning(this, addSection(*key), "Adding a landing page section");
        },
        [](const std::exception &) {});
}

QFuture<void> OrganizationLandingEditPageViewModel::addSection(const std::string &optionKey)
{
    const std::string id = std::to_string(m_services.nowMs());
    const std::string key = addBlankSection(m_services.landingPage(), optionKey, id);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto afterEditor = [this, key, promise] {
        if (isSectionValid(m_services.landingPage(), key)) {
            if (std::find(m_order.begin(), m_order.end(), key) == m_order.end())
                m_order.push_back(key);
        } else {
            cleanUpSectionData(m_services.landingPage(), key);
            std::erase(m_order, key);
        }
        emit tilesChanged();
        whenDone(this, saveSectionOrder(), [promise] { promise->finish(); }, [promise](const std::exception &) {
            promise->finish();
        });
    };
    whenDone(this, failedOnThrow([this, &key] { return m_services.openSection(key); }), afterEditor,
             [afterEditor](const std::exception &) { afterEditor(); });
    return promise->future();
}

void OrganizationLandingEditPageViewModel::removeSection(const QString &key)
{
    const std::string section = key.toStdString();
    whenDone(
        this, m_services.confirmRemove(),
        [this, section](const std::optional<bool> &confirmed) {
            if (!confirmed.value_or(false))
                return;
            removeSectionData(m_services.landingPage(), section);
            std::erase(m_order, section);
            emit tilesChanged();
            leaveRunning(this, saveSectionOrder(), "Saving the landing page's section order");
        },
        [](const std::exception &) {});
}

void OrganizationLandingEditPageViewModel::reorder(int from, int to)
{
    if (from < 0 || from >= static_cast<int>(m_order.size()) || from == to || from + 1 == to)
        return;
    moveSection(m_order, from, to);
    emit tilesChanged();
    leaveRunning(this, saveSectionOrder(), "Saving the landing page's section order");
}

void OrganizationLandingEditPageViewModel::moveBy(int from, int places)
{
    if (places != 0)
        reorder(from, places > 0 ? from + places + 1 : from + places);
}

void OrganizationLandingEditPageViewModel::refresh()
{
    emit organizationChanged();
}

QFuture<void> OrganizationLandingEditPageViewModel::saveSectionOrder()
{
    std::optional<OrganizationLandingPage> &page = m_services.landingPage();
    if (!page)
        page = OrganizationLandingPage{};
    page->sectionOrder = m_order;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // A failed save leaves the order on screen and in the held page as it is; the coach is told so.
    whenDone(
        this, failedOnThrow([this] { return m_services.saveLandingPage(); }), [promise] { promise->finish(); },
        [this, promise](const std::exception &) {
            m_services.showErrorSnackbar(Texts::instance().organization()->landingEditor()->list()->orderFailed());
            promise->finish();
        });
    return promise->future();
}

} // namespace movara::landing
