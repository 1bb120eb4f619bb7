#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

/// The editing state of one duration input: the texts of its fields and the unlimited flag. The caller's
/// value comes in through `value` (seconds, undefined for none, -1 for unlimited); every edit goes out
/// through `edited`. The texts are rewritten only when a value different from the last one arrives, so a
/// value the field reported itself leaves the typing alone until the caller changes it.
class DurationInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool unlimited READ isUnlimited NOTIFY textsChanged)
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY textsChanged)
    Q_PROPERTY(QString secondsText READ secondsText NOTIFY textsChanged)
    Q_PROPERTY(QString compactText READ compactText NOTIFY textsChanged)
    // Unit marks and hints that the product shows the same in every language.
    Q_PROPERTY(QString minutesSuffix READ minutesSuffix CONSTANT)
    Q_PROPERTY(QString secondsSuffix READ secondsSuffix CONSTANT)
    Q_PROPERTY(QString fieldHint READ fieldHint CONSTANT)
    Q_PROPERTY(QString compactHint READ compactHint CONSTANT)
    Q_PROPERTY(QString unlimitedSymbol READ unlimitedSymbol CONSTANT)
public:
    using QObject::QObject;

    QVariant value() const;
    void setValue(const QVariant &value);

    bool isUnlimited() const { return m_unlimited; }
    QString minutesText() const { return m_minutes; }
    QString secondsText() const { return m_seconds; }
    QString compactText() const { return m_compact; }

    QString minutesSuffix() const { return QStringLiteral("min"); }
    QString secondsSuffix() const { return QStringLiteral("sec"); }
    QString fieldHint() const { return QStringLiteral("0"); }
    QString compactHint() const { return QStringLiteral("1:30"); }
    QString unlimitedSymbol() const { return QString(QChar(0x221E)); }

    Q_INVOKABLE void editMinutes(const QString &text);
    Q_INVOKABLE void editSeconds(const QString &text);
    Q_INVOKABLE void editCompact(const QString &text);
    Q_INVOKABLE void toggleUnlimited();

signals:
    void valueChanged();
    void textsChanged();
    /// A new duration from the user: seconds, undefined for none, or -1 for unlimited.
    void edited(const QVariant &value);

private:
    /// Takes a field's new text; false when it is the text the field already had.
    bool edit(QString &field, const QString &text);
    void showSeconds(std::optional<int> seconds);
    void report(std::optional<int> seconds);

    std::optional<int> m_value;
    bool m_unlimited = false;
    QString m_minutes;
    QString m_seconds;
    QString m_compact;
};

} // namespace movara
