#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The one Markdown view's model: prepares the text, splits out its images and videos, renders the rest with
/// the style sheet, and answers link taps. The view binds the theme's colours and fonts in.
class MarkdownTextModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY sourceChanged)
    Q_PROPERTY(bool rawMarkdown READ rawMarkdown WRITE setRawMarkdown NOTIFY sourceChanged)
    Q_PROPERTY(bool hideLeadingHeading READ hideLeadingHeading WRITE setHideLeadingHeading NOTIFY sourceChanged)
    /// The paragraph style; an invalid colour means the theme's default paragraph colour.
    Q_PROPERTY(QFont baseFont READ baseFont WRITE setBaseFont NOTIFY sourceChanged)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY sourceChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY sourceChanged)
    Q_PROPERTY(QColor textAlphaColor READ textAlphaColor WRITE setTextAlphaColor NOTIFY sourceChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY sourceChanged)
    Q_PROPERTY(QString headingFamily READ headingFamily WRITE setHeadingFamily NOTIFY sourceChanged)
    /// [{kind: "text" | "image" | "video", html, url}] in reading order.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY sourceChanged)
public:
    /// Fixed texts of the view's answers.
    static constexpr const char *kNotImplemented = "Not implemented";

    using QObject::QObject;

    QString text() const { return m_text; }
    void setText(const QString &text) { assign(m_text, text); }
    bool rawMarkdown() const { return m_rawMarkdown; }
    void setRawMarkdown(bool on) { assign(m_rawMarkdown, on); }
    bool hideLeadingHeading() const { return m_hideLeadingHeading; }
    void setHideLeadingHeading(bool on) { assign(m_hideLeadingHeading, on); }
    QFont baseFont() const { return m_baseFont; }
    void setBaseFont(const QFont &font) { assign(m_baseFont, font); }
    QColor baseColor() const { return m_baseColor; }
    void setBaseColor(const QColor &color) { assign(m_baseColor, color); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { assign(m_textColor, color); }
    QColor textAlphaColor() const { return m_textAlphaColor; }
    void setTextAlphaColor(const QColor &color) { assign(m_textAlphaColor, color); }
    QColor accentColor() const { return m_accentColor; }
    void setAccentColor(const QColor &color) { assign(m_accentColor, color); }
    QString headingFamily() const { return m_headingFamily; }
    void setHeadingFamily(const QString &family) { assign(m_headingFamily, family); }

    QVariantList segments() const;

    /// A tap on a link: nothing without an address; an in-app address answers "Not implemented"; anything else
    /// goes to the kit's link opener, and an address it refuses is shown to the user instead of opened.
    Q_INVOKABLE void tapLink(const QString &address);

private:
    template <typename T>
    void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        m_dirty = true;
        emit sourceChanged();
    }

signals:
    void sourceChanged();

private:
    QString m_text;
    bool m_rawMarkdown = false;
    bool m_hideLeadingHeading = false;
    QFont m_baseFont;
    QColor m_baseColor;
    QColor m_textColor = Qt::black;
    QColor m_textAlphaColor = Qt::darkGray;
    QColor m_accentColor = Qt::blue;
    QString m_headingFamily;
    mutable bool m_dirty = true;
    mutable QVariantList m_segments;
};

} // namespace movara
