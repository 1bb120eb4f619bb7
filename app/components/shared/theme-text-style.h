#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// One text style as views use it: `font: Theme.titleSmall.font; color: Theme.titleSmall.color`.
class ThemeTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(themeTextStyle)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
public:
    QFont font;
    QColor color;

    bool operator==(const ThemeTextStyle &) const = default;
};

} // namespace movara
