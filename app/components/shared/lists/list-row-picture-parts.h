#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace movara {

class SymbolFace;
class Theme;

/// What a row's picture (an Image it is declared in) makes besides the picture and its spinner: the error
/// symbol, centred in the picture in the theme's faint text colour, made the first time the picture cannot
/// be loaded or has no address and hidden while it shows; and the width the picture is decoded at, the
/// width it is shown at in its screen's pixels. A table shows a picture in every row, and most load: a
/// symbol and a screen object made up front for every row cost it more than the picture's own bindings.
class ListRowPictureParts : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
public:
    explicit ListRowPictureParts(QObject *parent = nullptr);

    void classBegin() override {}
    /// Completed before the picture it is declared in, which asks for its picture as it completes: the
    /// decode width is there by then.
    void componentComplete() override;

private slots:
    void statusChanged();
    void decodeWidthChanged();
    void windowChanged();
    void placeError();
    void lookChanged();

private:
    QPointer<QQuickItem> m_picture;
    /// Made the first time it shows.
    QPointer<SymbolFace> m_error;
    QPointer<Theme> m_theme;
    QMetaObject::Connection m_screenConnection;
};

} // namespace movara
