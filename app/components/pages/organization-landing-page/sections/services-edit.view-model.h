#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class OrganizationProduct;
}

namespace movara::landing {

/// The currency in upper case ("USD" without one), a blank, and the price in major units with two
/// decimals: 1999 in "usd" reads "USD 19.99".
QString productPriceLine(const OrganizationProduct &product);
/// The product's name, "Untitled Product" without one.
QString productName(const OrganizationProduct &product);
/// Whenever the active flag is not true.
bool productInactive(const OrganizationProduct &product);

/// The products of the organisation, ticked up to a maximum: a chosen id counts even when its product is
/// gone, and the ids come back in the order they were chosen.
class ProductSelectionDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the services editor.")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    /// Each row: {"id", "name", "priceLine", "featuresLine", "chosen", "enabled"}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(QString intro READ intro CONSTANT)
public:
    ProductSelectionDialogViewModel(std::vector<std::string> chosen, int maximum,
                                    std::function<QFuture<std::vector<OrganizationProduct>>()> fetchProducts,
                                    QObject *parent = nullptr);
    ~ProductSelectionDialogViewModel() override;

    bool loading() const { return m_loading; }
    QVariantList rows() const;
    QString counter() const;
    QString intro() const;
    const std::vector<std::string> &chosenIds() const { return m_chosen; }

    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void confirm() { emit finished(true); }
    Q_INVOKABLE void cancel() { emit finished(false); }

signals:
    void changed();
    void finished(bool confirmed);

private:
    bool isChosen(const std::string &id) const;

    std::vector<std::string> m_chosen;
    int m_maximum;
    bool m_loading = true;
    std::vector<OrganizationProduct> m_products;
};

/// Where the services editor's products come from.
struct LandingProductServices {
    std::function<QFuture<std::vector<OrganizationProduct>>()> fetchProducts;
    /// The selection dialog over the chosen ids and the maximum; the confirmed ids, none when cancelled.
    std::function<QFuture<std::optional<std::vector<std::string>>>(const std::vector<std::string> &ids, int maximum)>
        selectProducts;
    std::function<void(const std::string &message)> logFailure;
};

/// The services section: its title and description, and up to three of the organisation's products shown
/// as cards that can be reordered and removed.
class LandingServicesEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LandingEditorFrame *frame READ frame CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    /// Each card: {"id", "name", "priceLine", "inactive", "description", "features"}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    static constexpr int kMaximum = 3;

    LandingServicesEditPageViewModel(LandingEditorServices services, LandingProductServices products, QObject *parent = nullptr);
    ~LandingServicesEditPageViewModel() override;

    LandingEditorFrame *frame() const { return m_frame; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    bool loading() const { return m_loading; }
    QVariantList cards() const;
    /// The section's product ids; empty without a page, a section or a list.
    std::vector<std::string> productIds();

    Q_INVOKABLE void setTitle(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void openProductSelection();
    /// A card dropped from one position to another, the new one counting the dragged card still in place.
    Q_INVOKABLE void reorder(int from, int to);
    Q_INVOKABLE void removeProduct(const QString &id);
    std::optional<QString> validate();
    Q_INVOKABLE void save();

signals:
    void changed();

private:
    OrganizationServices &ensureSection();
    void showFetched(const std::vector<std::string> &ids);

    LandingEditorFrame *m_frame;
    LandingProductServices m_products;
    QString m_title, m_description;
    bool m_loading = true;
    std::vector<OrganizationProduct> m_shown;
};

} // namespace movara::landing
