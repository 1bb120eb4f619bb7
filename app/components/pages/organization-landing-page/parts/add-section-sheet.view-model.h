#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::landing {

/// The add sheet of the section list: one row per section that can be added.
class AddSectionSheetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section list.")
    /// Each option: {"key", "label", "icon"}.
    Q_PROPERTY(QVariantList options READ options CONSTANT)
public:
    explicit AddSectionSheetViewModel(QVariantList options, QObject *parent = nullptr);

    QVariantList options() const { return m_options; }
    Q_INVOKABLE void choose(const QString &key);

signals:
    void chosen(const QString &key);

private:
    QVariantList m_options;
};

} // namespace movara::landing
