#pragma once

#include <QBasicTimer>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace movara {

class SymbolFace;
class Theme;

/// What a row's picture (an Image it is declared in) makes besides the picture: the spinner, made once the
/// picture has been loading for a while (see ListRowPictureSpinner) and hidden once it no longer loads; the
/// error symbol, centred in the picture in the theme's faint text colour, made the first time the picture
/// cannot be loaded or has no address and hidden while it shows; and the width the picture is decoded at,
/// the width it is shown at in its screen's pixels. A table shows a picture in every row, and most load at
/// once from the disk cache: a spinner, a symbol and a screen object made up front for every row cost it
/// more than the picture's own bindings, and a spinner shown for the moment a cached picture takes only
/// flickers while it makes the window draw again in every frame.
class ListRowPictureParts : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Whether a picture that loads for a while shows the spinner; a picture with a stand-in of its own does not.
    Q_PROPERTY(bool showsSpinner READ showsSpinner WRITE setShowsSpinner NOTIFY showsSpinnerChanged)
public:
    explicit ListRowPictureParts(QObject *parent = nullptr);

    void classBegin() override {}
    /// Completed before the picture it is declared in, which asks for its picture as it completes: the
    /// decode width is there by then.
    void componentComplete() override;

    /// How long a picture loads before its spinner shows.
    static constexpr int kSpinnerDelayMs = 300;

    bool showsSpinner() const { return m_showsSpinner; }
    void setShowsSpinner(bool shows);

signals:
    void showsSpinnerChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void statusChanged();
    void decodeWidthChanged();
    void windowChanged();
    void placeError();
    void lookChanged();

private:
    /// Shows the spinner of a picture that still loads, making it the first time.
    void showSpinner();
    void hideSpinner();

    QPointer<QQuickItem> m_picture;
    /// Runs from the moment the picture starts loading until the spinner shows or the picture is done.
    QBasicTimer m_spinnerDelay;
    /// Made the first time it shows.
    QPointer<QQuickItem> m_spinner;
    /// Made the first time it shows.
    QPointer<SymbolFace> m_error;
    QPointer<Theme> m_theme;
    QMetaObject::Connection m_screenConnection;
    bool m_showsSpinner = true;
};

} // namespace movara
