#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The shared breakpoints for views: `Responsive.isSmallScreen(Window.width)`. Pages pass the window's
/// width; a view inside a panel passes the width its layout gives it.
class Responsive : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static bool isExtremeVerySmallScreen(qreal width);
    Q_INVOKABLE static bool isExtremeSmallScreen(qreal width);
    Q_INVOKABLE static bool isSmallScreen(qreal width);
    Q_INVOKABLE static bool isMediumScreen(qreal width);
    Q_INVOKABLE static bool isLargeScreen(qreal width);
    Q_INVOKABLE static bool isSmallWidget(qreal availableWidth);
    /// The centred column's width for the width available, or 0 where the content fills the width.
    Q_INVOKABLE static qreal contentWidth(qreal available, bool narrow);
    Q_INVOKABLE static qreal responsivePadding(qreal windowWidth);
};

} // namespace movara
