#pragma once

#include "support/landing-fixture.h"

#include "components/pages/organization-landing-page/landing-editor-frame.h"
#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/contact-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/header-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/location-edit.view-model.h"
#include "components/pages/organization/coaching-map-page.view-model.h"
#include "components/pages/organization-landing-page/sections/services-edit.view-model.h"
#include "models/assessment-form-template.model.h"
#include "models/organization-product.model.h"
#include "models/organization.model.h"

#include <QFuture>
#include <QTimer>

namespace movara::test_support {

/// The header, contact, call-to-action, services and location editors and the coaching map over a held
/// sample organisation and page, with a geocoder that answers at once from a few places of Berlin; what they
/// ask for is listed in `done`.
class LandingSettingsFixture : public LandingFixture {
    Q_OBJECT
public:
    explicit LandingSettingsFixture(QObject *parent = nullptr) : LandingFixture(parent) { reset(); }

    /// Puts the sample organisation and page back.
    Q_INVOKABLE void reset()
    {
        m_failSaves = false;
        Organization organization;
        organization.id = "gym";
        organization.name = "Northside Strength";
        organization.descriptions = "Coaching for lifters of every level.";
        organization.tags = std::vector<std::string>{"Strength", "Mobility", "Strength"};
        organization.logoUrl = "qrc:/assets/icons/movara-icon.png";
        organization.address = "Alexanderplatz 1, 10178 Berlin";
        organization.latitude = 52.52;
        organization.longitude = 13.405;
        m_organization = organization;
        OrganizationLandingPage page;
        page.contact = OrganizationContact{.email = "hello@northside.test", .phone = "+49 30 1234567",
                                           .socialLinks = OrganizationSocialLinks{.instagram = "https://www.instagram.com/northside",
                                                                                  .linkedin = {}, .twitter = {}, .facebook = {}}};
        page.assessmentFormId = "intake";
        page.services = OrganizationServices{.title = "Choose Your Plan", .description = "", .tiers = {},
                                             .productIds = std::vector<std::string>{"p1", "p2"}};
        m_page = page;
    }

    Q_INVOKABLE QString storedAddress() const
    {
        return m_organization ? QString::fromStdString(m_organization->address.value_or("")) : QString();
    }
    Q_INVOKABLE QString storedInstagram() const
    {
        return QString::fromStdString(m_page->contact->socialLinks->instagram.value_or("<absent>"));
    }

    Q_INVOKABLE movara::landing::LandingHeaderEditPageViewModel *headerEditor()
    {
        return new landing::LandingHeaderEditPageViewModel(editor(), organization(), forms(), search(), this);
    }
    Q_INVOKABLE movara::landing::LandingLocationEditPageViewModel *locationEditor()
    {
        return new landing::LandingLocationEditPageViewModel(editor(), organization(), search(), this);
    }
    /// The map over the held organisation; saving it fails when `failSaves` is set.
    Q_INVOKABLE movara::organization::CoachingMapPageViewModel *coachingMap()
    {
        return new organization::CoachingMapPageViewModel(
            organization::CoachingMapPageViewModel::Services{
                .organization = [this] { return m_organization; },
                .saveOrganization =
                    [this](const Organization &changed) {
                        record("save organization");
                        if (m_failSaves)
                            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
                        m_organization = changed;
                        return QtFuture::makeReadyFuture();
                    },
                .search = search(),
                .showSuccess = [this](const QString &message) { record(message); },
                .showError = [this](const QString &title) { record("error: " + title); },
            },
            this);
    }
    Q_INVOKABLE void setFailSaves(bool fail) { m_failSaves = fail; }
    Q_INVOKABLE void forgetPlace()
    {
        m_organization->address.reset();
        m_organization->latitude.reset();
        m_organization->longitude.reset();
    }
    Q_INVOKABLE QString storedOffering() const
    {
        return QString::fromStdString(m_organization->publicDescription.value_or("<absent>"));
    }
    Q_INVOKABLE movara::landing::LandingContactEditPageViewModel *contactEditor()
    {
        return new landing::LandingContactEditPageViewModel(editor(), this);
    }
    Q_INVOKABLE movara::landing::LandingCtaEditPageViewModel *ctaEditor()
    {
        return new landing::LandingCtaEditPageViewModel(editor(), forms(), this);
    }
    Q_INVOKABLE movara::landing::LandingServicesEditPageViewModel *servicesEditor()
    {
        return new landing::LandingServicesEditPageViewModel(
            editor(),
            landing::LandingProductServices{
                .fetchProducts = [this] { return QtFuture::makeReadyFuture(products()); },
                .selectProducts =
                    [this](const std::vector<std::string> &, int) {
                        record("select products");
                        return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>());
                    },
                .logFailure = {},
            },
            this);
    }
    Q_INVOKABLE movara::landing::ProductSelectionDialogViewModel *productDialog()
    {
        auto *model = new landing::ProductSelectionDialogViewModel(
            {"p1", "p2"}, 3, [this] { return QtFuture::makeReadyFuture(products()); }, this);
        connect(model, &landing::ProductSelectionDialogViewModel::finished, this,
                [this](bool confirmed) { record(confirmed ? "confirm" : "cancel"); });
        return model;
    }

private:
    AddressSearchServices search()
    {
        return AddressSearchServices{
            .geocode =
                [this](const QString &query) {
                    record("search " + query);
                    const std::string body = R"([
                        {"display_name": "Alexanderplatz, Mitte, Berlin, 10178, Deutschland", "lat": "52.5219184", "lon": "13.4132147", "type": "square"},
                        {"display_name": "Alexanderstraße, Mitte, Berlin, 10179, Deutschland", "lat": "52.5189", "lon": "13.4177", "type": "street"},
                        {"display_name": "Urban Sports Gym Kreuzberg, Oranienstraße, Berlin", "lat": "52.4986", "lon": "13.403", "type": "fitness_centre"}
                    ])";
                    return QtFuture::makeReadyFuture(media::HttpResponse{200, QByteArray::fromStdString(body), {}});
                },
            .singleShot =
                [this](std::chrono::milliseconds, std::function<void()> callback) {
                    QTimer::singleShot(0, this, std::move(callback));
                },
            .logDebug = {},
        };
    }
    static std::vector<OrganizationProduct> products()
    {
        OrganizationProduct one;
        one.productId = "p1";
        one.name = "1:1 Coaching";
        one.description = "Weekly check-ins, a plan written for you and chat with your coach.";
        one.price = 14900;
        one.currency = "eur";
        one.features = std::vector<std::string>{"Weekly call", "Custom plan", "Chat", "Video reviews"};
        one.active = true;
        OrganizationProduct two;
        two.productId = "p2";
        two.price = 1999;
        two.currency = "usd";
        OrganizationProduct three;
        three.productId = "p3";
        three.name = "Group class";
        three.price = 2500;
        three.currency = "eur";
        three.active = true;
        return {one, two, three};
    }
    landing::LandingEditorServices editor() { return editorOver(m_page); }
    landing::LandingOrganizationServices organization()
    {
        return landing::LandingOrganizationServices{
            .organization = [this] { return m_organization; },
            .changeOrganization =
                [this](const std::function<void(Organization &)> &change) {
                    if (m_organization)
                        change(*m_organization);
                },
            .saveOrganization = [this] {
                record("save organization");
                return QtFuture::makeReadyFuture();
            },
            .upload = [](const QString &, const std::string &, const QString &) { return QtFuture::makeReadyFuture(std::string()); },
        };
    }
    landing::AssessmentFormChoiceServices forms()
    {
        return landing::AssessmentFormChoiceServices{
            .assessmentForms =
                [] {
                    AssessmentFormTemplate intake;
                    intake.id = "intake";
                    intake.title = "New client intake";
                    intake.form = std::vector<Json>(5, Json::object());
                    return std::vector<AssessmentFormTemplate>{intake};
                },
            .choose =
                [this](const QVariantList &) {
                    record("form picker");
                    return QtFuture::makeReadyFuture(std::optional<std::string>());
                },
        };
    }

    std::optional<Organization> m_organization;
    std::optional<OrganizationLandingPage> m_page;
    bool m_failSaves = false;
};

} // namespace movara::test_support
