#pragma once

#include "support/done-recorder.h"

#include "components/pages/organization/coaching-services-page.view-model.h"
#include "components/pages/organization/create-organization-page.view-model.h"
#include "components/pages/organization/edit-organization-product-page.view-model.h"
#include "components/pages/organization/organization-edit-page.view-model.h"
#include "components/pages/organization/organization-products-management-page.view-model.h"
#include "sdk/file-picker.client.h"
#include "utils/app-themes.h"

#include <QFuture>
#include <QPromise>

#include <memory>

namespace movara::test_support {

/// The organisation pages over fakes: a creation page whose server call stays open until `finishCreation`,
/// and whose progress the test reports. What the page asks for is listed in `done`.
class OrganizationFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using DoneRecorder::DoneRecorder;

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// The settings page whose team card lists what `publishCoaches` sends; "kim" founded the organisation.
    Q_INVOKABLE movara::organization::OrganizationEditPageViewModel *organizationEditPage()
    {
        organization::OrganizationTeamViewModel::Services team;
        team.listenCoaches = [this](std::function<void(const std::vector<User> &)> onCoaches) {
            m_publish = std::move(onCoaches);
            return std::function<void()>([this] { m_publish = {}; });
        };
        team.creatorUid = [] { return std::optional<std::string>("kim"); };
        organization::UpdateExampleDataButtonViewModel::Services data;
        data.chooseDataTypes = [this] {
            record("choose data types");
            return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>());
        };
        return new organization::OrganizationEditPageViewModel(std::move(team), std::move(data), this);
    }
    Q_INVOKABLE void publishCoaches()
    {
        const auto coach = [](const char *uid, const char *name, const char *email) {
            User user;
            user.uid = uid;
            user.username = name;
            user.email = email;
            return user;
        };
        if (m_publish)
            m_publish({coach("kim", "Kim Park", "kim@example.com"), coach("ann", "Ann Lee", "ann@example.com")});
    }
    /// The products list with that many sample products.
    Q_INVOKABLE movara::organization::OrganizationProductsManagementPageViewModel *productsPage(int count)
    {
        organization::OrganizationProductsManagementPageViewModel::Services s;
        s.organizationId = [] { return std::optional<std::string>("gym"); };
        s.fetchProducts = [count] {
            const Json samples[] = {
                {{"name", "Premium Coaching Plan"}, {"description", "Weekly calls, a custom plan and chat support."},
                 {"price", 2999}, {"currency", "eur"}, {"features", {"Weekly calls", "Custom plan", "Chat"}}, {"active", true}},
                {{"name", "Starter Pack"}, {"price", 1999}, {"features", {"Plan"}}, {"active", false}},
                {{"description", "Free intro call"}, {"price", 0}}};
            std::vector<OrganizationProduct> products;
            for (int i = 0; i < count && i < 3; ++i) {
                products.push_back(OrganizationProduct::fromJson(samples[i]));
                products.back().productId = "p" + std::to_string(i + 1);
            }
            return QtFuture::makeReadyFuture(products);
        };
        s.openEditor = [this](const std::string &id) { record("open " + QString::fromStdString(id)); };
        return new organization::OrganizationProductsManagementPageViewModel(std::move(s), this);
    }
    /// The editor of a new product; saving is recorded.
    Q_INVOKABLE movara::organization::EditOrganizationProductPageViewModel *productEditor()
    {
        organization::EditOrganizationProductPageViewModel::Services s;
        s.productId = "new";
        s.createProduct = [] {
            OrganizationProduct product;
            product.productId = "fresh";
            product.active = false;
            product.organizationId = "gym";
            return product;
        };
        s.pushProduct = [this](const OrganizationProduct &product) {
            record("save " + QString::fromStdString(product.toJson().dump()));
            return QtFuture::makeReadyFuture();
        };
        s.showSnackbar = [this](const QString &message) { record(message); };
        return new organization::EditOrganizationProductPageViewModel(std::move(s), this);
    }
    Q_INVOKABLE movara::organization::CoachingServicesPageViewModel *servicesPage()
    {
        organization::CoachingServicesPageViewModel::Services s;
        s.showSnackbar = [this](const QString &message) { record(message); };
        return new organization::CoachingServicesPageViewModel(std::move(s), this);
    }

    Q_INVOKABLE movara::organization::CreateOrganizationPageViewModel *createOrganizationPage()
    {
        organization::CreateOrganizationPageViewModel::Services s;
        s.signedInUid = [] { return std::optional<std::string>("kim"); };
        s.baseTheme = [] { return themes::themeForEdition(MovaraAppId::MOVARA); };
        s.logoBaseTheme = s.baseTheme;
        s.pickLogo = [] { return QtFuture::makeReadyFuture(std::optional<PickedFile>()); };
        s.listenProgress = [this](const std::string &, std::function<void(double)> onProgress) {
            m_progress = std::move(onProgress);
            return std::function<void()>([this] { m_progress = {}; });
        };
        s.create = [this](const Organization &organization, bool withExamples, const std::string &) {
            record("create " + QString::fromStdString(organization.id.value_or("")) +
                   (withExamples ? " with examples" : " without examples"));
            m_creation = std::make_unique<QPromise<void>>();
            m_creation->start();
            return m_creation->future();
        };
        s.showError = [this](const QString &title, const QString &) { record("error " + title); };
        s.finish = [this] { record("finish"); };
        return new organization::CreateOrganizationPageViewModel(std::move(s), this);
    }
    /// Reports the running creation's progress, as its task document would.
    Q_INVOKABLE void reportProgress(double progress)
    {
        if (m_progress)
            m_progress(progress);
    }
    Q_INVOKABLE void finishCreation()
    {
        if (m_creation)
            m_creation->finish();
    }

private:
    std::function<void(const std::vector<User> &)> m_publish;
    std::function<void(double)> m_progress;
    std::unique_ptr<QPromise<void>> m_creation;
};

} // namespace movara::test_support
