#pragma once

#include "support/landing-fixture.h"

#include "components/pages/organization-landing-page/landing-editor-frame.h"
#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/contact-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/header-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/services-edit.view-model.h"
#include "models/assessment-form-template.model.h"
#include "models/organization-product.model.h"
#include "models/organization.model.h"

#include <QFuture>

namespace movara::test_support {

/// The header, contact, call-to-action and services editors over a held sample organisation and page;
/// what they ask for is listed in `done`.
class LandingSettingsFixture : public LandingFixture {
    Q_OBJECT
public:
    explicit LandingSettingsFixture(QObject *parent = nullptr) : LandingFixture(parent) { reset(); }

    /// Puts the sample organisation and page back.
    Q_INVOKABLE void reset()
    {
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
        return new landing::LandingHeaderEditPageViewModel(editor(), organization(), forms(), this);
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
};

} // namespace movara::test_support
