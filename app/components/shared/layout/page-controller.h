#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Where a paged view starts, how much of its width one page takes, and the page it shows now.
class PageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int initialPage READ initialPage WRITE setInitialPage NOTIFY initialPageChanged)
    Q_PROPERTY(qreal viewportFraction READ viewportFraction WRITE setViewportFraction NOTIFY viewportFractionChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
public:
    using QObject::QObject;

    int initialPage() const { return m_initialPage; }
    void setInitialPage(int page);
    qreal viewportFraction() const { return m_viewportFraction; }
    void setViewportFraction(qreal fraction);
    int page() const { return m_page < 0 ? m_initialPage : m_page; }
    void setPage(int page);

    Q_INVOKABLE void jumpToPage(int page) { setPage(page); }

signals:
    void initialPageChanged();
    void viewportFractionChanged();
    void pageChanged();

private:
    int m_initialPage = 0;
    qreal m_viewportFraction = 1;
    int m_page = -1;
};

} // namespace movara
