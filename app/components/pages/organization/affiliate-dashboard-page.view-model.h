#pragma once

#include "models/affiliate-partners-info.model.h"
#include "models/affiliate-status.model.h"
#include "models/json.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::organization {

/// What the affiliate dashboard reads and opens.
struct AffiliateDashboardServices {
    /// None when the partner document does not exist; fails when it may not be read.
    std::function<QFuture<std::optional<AffiliatePartnersInfo>>(const std::string &partnerId)> getAffiliatePartner;
    std::function<QFuture<std::optional<AffiliateStatus>>(const std::string &code)> fetchAffiliateCodeData;
    std::function<QFuture<std::vector<Json>>(const std::string &code)> fetchAffiliateInvoices;
    /// Loads the next page of the user events recorded under the code into the shared event state.
    std::function<QFuture<void>(const std::string &code)> fetchUserEvents;
    std::function<bool()> signedIn;
    /// The sign-in page as a full-screen dialog.
    std::function<void()> openLogin;
    /// Back to the page below, or the home route when the dashboard is the first page.
    std::function<void()> goBack;
    std::string defaultAvatarUrl;
    std::function<void(const std::string &message)> logDebug;
};

/// The invoices of a code as lines for the debug log: grouped by the local month of each invoice's
/// creation ("month#year", the month counted from 1), each invoice's paid amount and currency, the
/// group's total, and "DONE".
std::vector<std::string> invoiceLogLines(const std::vector<Json> &invoices);

/// The overview of one referral code: its month rows once its status record is read, or the
/// not-permitted box when the read failed.
class AffiliateCodeSummaryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard.")
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool showsLogin READ showsLogin NOTIFY changed)
    Q_PROPERTY(bool showsOverview READ showsOverview NOTIFY changed)
    /// Maps of "label" ("March, 2025"), "paid" and "amount" ("24.69 USD"), newest first.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    AffiliateCodeSummaryViewModel(std::string code, const AffiliateDashboardServices &services, QObject *parent = nullptr);

    QString code() const { return QString::fromStdString(m_code); }
    QString heading() const;
    bool failed() const { return m_failed; }
    bool showsLogin() const;
    bool showsOverview() const { return m_status && m_status->monthlyRevenue; }
    QVariantList rows() const;
    Q_INVOKABLE void login();

Q_SIGNALS:
    void changed();

private:
    void fetchData();
    void analyzeInvoices();

    std::string m_code;
    const AffiliateDashboardServices &m_services;
    std::optional<AffiliateStatus> m_status;
    bool m_failed = false;
};

/// The partner programme's report for one partner: who they are and one summary per referral code.
class AffiliateDashboardPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    /// No partner to show: the document is missing or may not be read.
    Q_PROPERTY(bool showsNotPermitted READ showsNotPermitted NOTIFY changed)
    /// The box's text; empty while nobody is signed in.
    Q_PROPERTY(QString notPermittedText READ notPermittedText NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString profileImageUrl READ profileImageUrl NOTIFY changed)
    Q_PROPERTY(bool showsCodeHeadings READ showsCodeHeadings NOTIFY changed)
    Q_PROPERTY(QList<QObject *> summaries READ summaries NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    AffiliateDashboardPageViewModel(std::string partnerId, AffiliateDashboardServices services, QObject *parent = nullptr);

    bool loaded() const { return m_loaded; }
    bool showsNotPermitted() const { return m_loaded && !m_partner; }
    QString notPermittedText() const;
    QString displayName() const;
    QString profileImageUrl() const;
    bool showsCodeHeadings() const { return m_summaries.size() > 1; }
    QList<QObject *> summaries() const { return m_summaries; }
    QVariantMap texts() const;
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void changed();

private:
    void showPartner(std::optional<AffiliatePartnersInfo> partner);

    std::string m_partnerId;
    AffiliateDashboardServices m_services;
    std::optional<AffiliatePartnersInfo> m_partner;
    bool m_loaded = false;
    QList<QObject *> m_summaries;
};

} // namespace movara::organization
