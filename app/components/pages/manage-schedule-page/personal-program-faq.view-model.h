#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The personal program's frequently asked questions: ten pairs of "question" and "answer", in the language
/// of the moment the card was made, which they keep while it stands.
class PersonalProgramFaqViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
public:
    explicit PersonalProgramFaqViewModel(QObject *parent = nullptr);

    QString title() const { return m_title; }
    QVariantList entries() const { return m_entries; }

private:
    QString m_title;
    QVariantList m_entries;
};

} // namespace movara
