#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A shared picture of a few one-line texts whose sizes give the item its implicit size: the texts are
/// measured again whenever a property they hang on changes, once the item is complete, so that the first
/// measure sees every property the item was made with. Its last line is a label, in a font and colour of
/// its own.
class TextLinesPicture : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY textsChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY lookPropertyChanged)
public:
    explicit TextLinesPicture(QQuickItem *parent = nullptr) : SharedPictureItem(parent)
    {
        // The look changes only through its properties' setters and the measures they start.
        keepPictureUntilLookChanges();
    }

    QString label() const { return m_label; }
    void setLabel(const QString &label) { setMeasured(m_label, label, &TextLinesPicture::textsChanged); }
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font) { setMeasured(m_labelFont, font, &TextLinesPicture::lookPropertyChanged); }
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &color) { setLookAndTell(m_labelColor, color, &TextLinesPicture::lookPropertyChanged); }

signals:
    void textsChanged();
    void lookPropertyChanged();

protected:
    /// Measures the lines and takes their size as the implicit size; called only once complete.
    virtual void measureLines() = 0;
    void remeasure()
    {
        if (isComponentComplete())
            measureLines();
    }
    /// Sets a property that the lines' sizes hang on and, when it changed, measures them again and tells.
    template <typename T, typename Item>
    void setMeasured(T &member, const T &value, void (Item::*changed)())
    {
        if (!setLookValue(member, value))
            return;
        remeasure();
        (static_cast<Item *>(this)->*changed)();
    }
    void componentComplete() override
    {
        SharedPictureItem::componentComplete();
        measureLines();
        // The first measure gives the picture its size.
        lookChanged();
    }

private:
    QString m_label;
    QFont m_labelFont;
    QColor m_labelColor = Qt::black;
};

} // namespace movara
