#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::landing {

/// The emoji sheet of an area of expertise: every category of the fixed table with all of its entries.
class EmojiPickerSheetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the expertise editor.")
    /// Each category: {"name", "emojis"}.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
public:
    explicit EmojiPickerSheetViewModel(QObject *parent = nullptr);

    QVariantList categories() const;
    Q_INVOKABLE void choose(const QString &emoji);
    /// The close button: the sheet goes without an emoji.
    Q_INVOKABLE void close();

signals:
    /// An empty text when closed without one.
    void chosen(const QString &emoji);
};

} // namespace movara::landing
