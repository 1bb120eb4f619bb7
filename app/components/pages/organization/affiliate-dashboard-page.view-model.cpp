#include "components/pages/organization/affiliate-dashboard-page.view-model.h"

#include "components/pages/organization/affiliate-months.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QDateTime>

#include <map>

namespace movara::organization {

namespace {

const Json *affiliateInvoiceObject(const Json &invoice)
{
    if (!invoice.is_object() || !invoice.contains("data") || !invoice["data"].is_object() || !invoice["data"].contains("object"))
        return nullptr;
    const Json &object = invoice["data"]["object"];
    return object.is_object() ? &object : nullptr;
}

std::string affiliateJsonText(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

std::vector<std::string> invoiceLogLines(const std::vector<Json> &invoices)
{
    // Groups in the order their first invoice came.
    std::vector<std::pair<std::string, std::vector<const Json *>>> groups;
    for (const Json &invoice : invoices) {
        const Json *object = affiliateInvoiceObject(invoice);
        if (!object || !object->contains("created") || !(*object)["created"].is_number())
            continue;
        const QDate day = QDateTime::fromSecsSinceEpoch((*object)["created"].get<int64_t>()).date();
        const std::string key = std::to_string(day.month()) + "#" + std::to_string(day.year());
        auto group = std::find_if(groups.begin(), groups.end(), [&key](const auto &g) { return g.first == key; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {key, {}});
        group->second.push_back(object);
    }
    std::vector<std::string> lines;
    for (const auto &[key, members] : groups) {
        lines.push_back("----- " + key + " -----");
        double total = 0;
        for (const Json *object : members) {
            const Json paid = object->value("amount_paid", Json(0));
            total += paid.is_number() ? paid.get<double>() : 0.0;
            lines.push_back(affiliateJsonText(paid) + " - " + affiliateJsonText(object->value("currency", Json(""))));
        }
        lines.push_back("Total: " + QString::number(total, 'g', 15).toStdString());
    }
    lines.emplace_back("DONE");
    return lines;
}

AffiliateCodeSummaryViewModel::AffiliateCodeSummaryViewModel(std::string code, const AffiliateDashboardServices &services,
                                                             QObject *parent)
    : QObject(parent), m_code(std::move(code)), m_services(services)
{
    // The three start together; the user events only fill the shared event state.
    if (m_services.fetchUserEvents)
        whenDone(this, m_services.fetchUserEvents(m_code), [] {}, [](const std::exception &) {});
    fetchData();
    analyzeInvoices();
}

QString AffiliateCodeSummaryViewModel::heading() const
{
    return Texts::instance().organization()->affiliate()->codeHeading() + code();
}

bool AffiliateCodeSummaryViewModel::showsLogin() const
{
    return m_failed && !(m_services.signedIn && m_services.signedIn());
}

void AffiliateCodeSummaryViewModel::fetchData()
{
    if (!m_services.fetchAffiliateCodeData)
        return;
    whenDone(
        this, m_services.fetchAffiliateCodeData(m_code),
        [this](const std::optional<AffiliateStatus> &status) {
            m_status = status;
            emit changed();
        },
        [this](const std::exception &error) {
            if (m_services.logDebug)
                m_services.logDebug(std::string("Reading the affiliate code failed: ") + error.what());
            m_failed = true;
            emit changed();
        });
}

void AffiliateCodeSummaryViewModel::analyzeInvoices()
{
    if (!m_services.fetchAffiliateInvoices)
        return;
    whenDone(
        this, m_services.fetchAffiliateInvoices(m_code),
        [this](const std::vector<Json> &invoices) {
            if (m_services.logDebug)
                for (const auto &line : invoiceLogLines(invoices))
                    m_services.logDebug(line);
        },
        [](const std::exception &) {});
}

QVariantList AffiliateCodeSummaryViewModel::rows() const
{
    QVariantList rows;
    if (!m_status)
        return rows;
    for (const auto &row : affiliate::orderedMonthlyRevenue(*m_status))
        rows.append(QVariantMap{{QStringLiteral("label"), row.monthName + QStringLiteral(", ") + row.yearText},
                                {QStringLiteral("paid"), row.paid},
                                {QStringLiteral("amount"), affiliate::amountText(row.amount)}});
    return rows;
}

void AffiliateCodeSummaryViewModel::login()
{
    if (m_services.openLogin)
        m_services.openLogin();
}

AffiliateDashboardPageViewModel::AffiliateDashboardPageViewModel(std::string partnerId, AffiliateDashboardServices services,
                                                                 QObject *parent)
    : QObject(parent), m_partnerId(std::move(partnerId)), m_services(std::move(services))
{
    if (!m_services.getAffiliatePartner) {
        showPartner(std::nullopt);
        return;
    }
    whenDone(
        this, m_services.getAffiliatePartner(m_partnerId),
        [this](const std::optional<AffiliatePartnersInfo> &partner) { showPartner(partner); },
        [this](const std::exception &error) {
            // A refused or failed read shows the same box as a missing partner, never an endless spinner.
            if (m_services.logDebug)
                m_services.logDebug(std::string("Reading the affiliate partner failed: ") + error.what());
            showPartner(std::nullopt);
        });
}

void AffiliateDashboardPageViewModel::showPartner(std::optional<AffiliatePartnersInfo> partner)
{
    m_partner = std::move(partner);
    m_loaded = true;
    if (m_partner && m_partner->codes)
        for (const auto &code : *m_partner->codes)
            m_summaries.append(new AffiliateCodeSummaryViewModel(code, m_services, this));
    emit changed();
}

QString AffiliateDashboardPageViewModel::notPermittedText() const
{
    const bool signedIn = m_services.signedIn && m_services.signedIn();
    return signedIn ? Texts::instance().organization()->affiliate()->notPermittedPage() : QString();
}

QString AffiliateDashboardPageViewModel::displayName() const
{
    return m_partner && m_partner->displayName ? QString::fromStdString(*m_partner->displayName)
                                                : Texts::instance().organization()->affiliate()->unknown();
}

QString AffiliateDashboardPageViewModel::profileImageUrl() const
{
    return QString::fromStdString(m_partner && m_partner->profileUrl ? *m_partner->profileUrl : m_services.defaultAvatarUrl);
}

QVariantMap AffiliateDashboardPageViewModel::texts() const
{
    auto *texts = Texts::instance().organization()->affiliate();
    return {{QStringLiteral("title"), texts->title()},
            {QStringLiteral("partnerDashboard"), texts->partnerDashboard()},
            {QStringLiteral("notPermittedInfo"), texts->notPermittedInfo()},
            {QStringLiteral("login"), texts->login()},
            {QStringLiteral("monthlyOverview"), texts->monthlyOverview()},
            {QStringLiteral("payoutNote"), texts->payoutNote()},
            {QStringLiteral("paid"), texts->paid()}};
}

void AffiliateDashboardPageViewModel::goBack()
{
    if (m_services.goBack)
        m_services.goBack();
}

} // namespace movara::organization
