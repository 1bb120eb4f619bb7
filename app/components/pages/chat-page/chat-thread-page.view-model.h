#pragma once

#include "blocs/chat-thread.state.h"
#include "components/pages/chat-page/chat-page.view-model.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {


/// What one chat thread page shows over its thread state: the partner in the header and whether the title
/// opens the client page, the chevron of a selected exercise, the reply side panel on wide windows (never in
/// a nested page), the archived partner's banner in place of the form, the form's reply target and the
/// workout beside the feed.
class ChatThreadPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::ChatPageModel *page READ page WRITE setPage NOTIFY pageChanged)
    /// The message whose reply thread this page shows; empty for the whole thread.
    Q_PROPERTY(QString rootMessageId READ rootMessageId WRITE setRootMessageId NOTIFY pageChanged)
    /// A page inside a panel or an overlay: it never opens the side panel.
    Q_PROPERTY(bool isNested READ isNested WRITE setIsNested NOTIFY pageChanged)
    Q_PROPERTY(movara::ChatThreadState *state READ state NOTIFY pageChanged)
    Q_PROPERTY(QString partnerName READ partnerName NOTIFY changed)
    Q_PROPERTY(QString partnerImageUrl READ partnerImageUrl NOTIFY changed)
    Q_PROPERTY(bool titleTappable READ titleTappable NOTIFY changed)
    Q_PROPERTY(bool showsChevron READ showsChevron NOTIFY changed)
    Q_PROPERTY(bool showsArchivedBanner READ showsArchivedBanner NOTIFY changed)
    /// The open message, which the side panel shows and the form answers; empty for none.
    Q_PROPERTY(QString openMessageId READ openMessageId NOTIFY changed)
    /// The width of the window the page stands in.
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY pageChanged)
    /// The reply side panel: from 992 pixels, for an open message, never in a nested page.
    Q_PROPERTY(bool showsSidePanel READ showsSidePanel NOTIFY changed)
    /// The workout of the open workout preview, for the panel beside the feed.
    Q_PROPERTY(QString workoutId READ workoutId NOTIFY changed)
public:
    /// The width from which a page shows the reply side panel.
    static constexpr double kSidePanelWidth = 992;

    explicit ChatThreadPageModel(QObject *parent = nullptr);

    ChatPageModel *page() const { return m_page; }
    void setPage(ChatPageModel *page);
    QString rootMessageId() const { return m_rootMessageId; }
    void setRootMessageId(const QString &id);
    bool isNested() const { return m_isNested; }
    void setIsNested(bool nested);
    ChatThreadState *state() const;

    QString partnerName() const;
    QString partnerImageUrl() const;
    bool titleTappable() const;
    bool showsChevron() const;
    bool showsArchivedBanner() const;
    QString openMessageId() const;
    QString workoutId() const;

    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    bool showsSidePanel() const;
    Q_INVOKABLE void openPartner();
    Q_INVOKABLE void clearExerciseSelection();

signals:
    void pageChanged();
    void changed();

private:
    QPointer<ChatPageModel> m_page;
    QMetaObject::Connection m_stateConnection;
    QString m_rootMessageId;
    bool m_isNested = false;
    double m_windowWidth = 0;
};

} // namespace movara
