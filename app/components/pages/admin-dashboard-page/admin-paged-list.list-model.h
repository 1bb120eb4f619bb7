#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "models/user.model.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace movara::admin {

/// One list of the administrator console that pages through a collection 50 documents at a time: the
/// loading, failure and footer states that the console's lists share. A list derives from it, fetches its
/// pages and keeps its own rows.
class AdminPagedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The console builds its lists")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString errorTitle READ errorTitle CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY pagingChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pagingChanged)
    Q_PROPERTY(QString error READ error NOTIFY pagingChanged)
    Q_PROPERTY(Body body READ body NOTIFY pagingChanged)
    Q_PROPERTY(Footer footer READ footer NOTIFY pagingChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY pagingChanged)
    Q_PROPERTY(QString footerText READ footerText NOTIFY pagingChanged)

public:
    static constexpr int kPageSize = 50;

    enum Body { BodySpinner, BodyError, BodyRows, BodyEmpty };
    Q_ENUM(Body)
    enum Footer { FooterSpinner, FooterError, FooterLoadMore, FooterAllLoaded };
    Q_ENUM(Footer)

    /// What a fetched page holds: how many documents it had, and how to append them to the rows.
    struct Page {
        int documents = 0;
        std::function<void()> append;
    };

    using QAbstractListModel::QAbstractListModel;

    virtual QString title() const = 0;
    virtual QString emptyText() const = 0;
    /// The heading of the failed-first-page view; empty when the view shows the message alone.
    virtual QString errorTitle() const { return {}; }

    bool isLoading() const { return m_isLoading; }
    bool hasMore() const { return m_hasMore; }
    QString error() const { return m_error.value_or(QString()); }
    Body body() const;
    Footer footer() const;
    /// The text of the failed-first-page view.
    QString errorMessage() const;
    /// The footer's text: the failure of a further page, or how much was loaded in all.
    QString footerText() const;

    /// Loads the next page, unless one is loading or the last page was not full. A failure keeps the
    /// rows and the cursor, so that the next call asks for the same page again.
    Q_INVOKABLE void loadMore();

signals:
    void pagingChanged();

protected:
    /// Fetches the page after the list's cursor.
    virtual QFuture<Page> fetchPage() = 0;
    /// The loaded documents (the footer counts them) and the rows shown of them (the body judges those).
    virtual int loadedCount() const = 0;
    virtual int shownCount() const { return rowCount(); }
    /// "Loaded all 50 conversations", from the loaded documents and the shown rows.
    virtual QString allLoadedText() const = 0;
    /// The failed-first-page view's message for the failure's text.
    virtual QString errorStateMessage(const QString &error) const { return error; }
    /// The name the list logs its failures under.
    virtual std::string logName() const = 0;

    using GetUser = std::function<QFuture<std::optional<User>>(const std::string &uid)>;
    void setUserLookup(GetUser getUser) { m_getUser = std::move(getUser); }
    /// Asks for the user once; the rows are told when the answer arrives. A failed or empty answer leaves
    /// the rows without the user.
    void lookUpUser(const std::optional<std::string> &uid);
    const User *knownUser(const std::optional<std::string> &uid) const;

private:
    GetUser m_getUser;
    std::map<std::string, User> m_users;
    std::set<std::string> m_lookups;
    bool m_isLoading = false;
    bool m_hasMore = true;
    std::optional<QString> m_error;
};

} // namespace movara::admin
