#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Which page a FadingPageView shows; the page that owns the pages moves it. It keeps any number it is
/// given; the view shows the nearest page that exists.
class FadingPaveViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
public:
    using QObject::QObject;

    int currentPage() const { return m_currentPage; }

    Q_INVOKABLE void nextPage() { jumpToPage(m_currentPage + 1); }
    Q_INVOKABLE void previousPage() { jumpToPage(m_currentPage - 1); }
    Q_INVOKABLE void jumpToPage(int page);

signals:
    void currentPageChanged();

private:
    int m_currentPage = 0;
};

} // namespace movara
