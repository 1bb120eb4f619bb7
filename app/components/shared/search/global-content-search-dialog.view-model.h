#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace movara {

class ContentSearchService;
enum class ContentType;
struct TaggableContent;

/// The search over a coach's content in a modal dialog: the query goes to the shared search service, the
/// results are filtered by content type, the keys move the service's selection, and a pick either opens
/// the item (browse) or is handed back to whoever asked (selection). Its texts follow the App's language.
class GlobalContentSearchDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by whoever shows the content search.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString shortcutHint READ shortcutHint CONSTANT)
    Q_PROPERTY(QString searchHint READ searchHint CONSTANT)
    Q_PROPERTY(QString filterTooltip READ filterTooltip CONSTANT)
    Q_PROPERTY(QString filterTitle READ filterTitle CONSTANT)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    /// "loading", "empty", "results" or "idle".
    Q_PROPERTY(QString bodyState READ bodyState NOTIFY viewChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString idleTitle READ idleTitle CONSTANT)
    Q_PROPERTY(QString idleText READ idleText CONSTANT)
    /// One map per shown result: "title", "subtitle", "icon", "color", "chip", "isCreate".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY viewChanged)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex NOTIFY viewChanged)
    /// One map per key hint: "key", "label".
    Q_PROPERTY(QVariantList keyHints READ keyHints CONSTANT)
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY filterChanged)
    Q_PROPERTY(int filterBadge READ filterBadge NOTIFY filterChanged)
    Q_PROPERTY(QString filterHeaderAction READ filterHeaderAction NOTIFY filterChanged)
    /// One map per content type in the filter's order: "label", "icon", "color", "checked".
    Q_PROPERTY(QVariantList filterRows READ filterRows NOTIFY filterChanged)
public:
    struct Services {
        /// The shared search; the dialog neither resets nor clears it when it opens or closes.
        ContentSearchService *search = nullptr;
        /// Browse mode: opens a found item.
        std::function<void(const TaggableContent &content)> openContent;
        /// Browse mode: starts the create action of a create type.
        std::function<void(ContentType type)> runCreateAction;
        /// Selection mode: the pick, or none when the dialog closed without one. Called once.
        std::function<void(std::optional<TaggableContent> picked)> onResult;
    };

    GlobalContentSearchDialogViewModel(Services services, bool selectionMode, QObject *parent = nullptr);
    ~GlobalContentSearchDialogViewModel() override;

    /// The nine content types in the filter's order.
    static const std::vector<ContentType> &contentTypes();

    bool selectionMode() const { return m_selectionMode; }
    QString title() const;
    QString shortcutHint() const;
    QString searchHint() const;
    QString filterTooltip() const;
    QString filterTitle() const;
    QString query() const { return m_query; }
    QString bodyState() const;
    QString emptyTitle() const;
    QString emptyText() const;
    QString idleTitle() const;
    QString idleText() const;
    QVariantList rows() const;
    int highlightedIndex() const;
    QVariantList keyHints() const;
    bool filterActive() const;
    int filterBadge() const;
    QString filterHeaderAction() const;
    QVariantList filterRows() const;

    /// The service's results that the type filter lets through, in the service's order.
    std::vector<TaggableContent> filteredResults() const;
    const std::vector<ContentType> &selectedTypes() const { return m_selectedTypes; }

    /// Every change of the field's text.
    Q_INVOKABLE void setQuery(const QString &text);
    /// A key press anywhere in the panel; true when the dialog consumed it. Repeats are passed on.
    Q_INVOKABLE bool keyPressed(int key, bool isAutoRepeat = false);
    /// A tap on a shown row.
    Q_INVOKABLE void pick(int row);
    /// A tap on a filter row: toggles the type.
    Q_INVOKABLE void toggleType(int filterRow);
    Q_INVOKABLE void setTypeChecked(int filterRow, bool checked);
    /// The filter menu's header button: "Select all" or "Clear all".
    Q_INVOKABLE void selectAllOrClear();
    /// The dialog closed (Escape, a tap beside it, or after a pick); a pending selection ends with none.
    Q_INVOKABLE void closed();

Q_SIGNALS:
    void queryChanged();
    void viewChanged();
    void filterChanged();
    /// The filter menu should close.
    void filterMenuCloseRequested();
    void closeRequested();

private:
    void onSearchChanged();
    void act(const TaggableContent &content);
    void finish(std::optional<TaggableContent> picked);

    Services m_services;
    QPointer<ContentSearchService> m_search;
    bool m_selectionMode = false;
    bool m_finished = false;
    QString m_query;
    std::vector<ContentType> m_selectedTypes;
};

} // namespace movara
