#include "listed-keys.h"

#include <QFile>

#include <stdexcept>

namespace movara::test {

QStringList listedKeys(const char *fixture)
{
    QFile file(QStringLiteral(MOVARA_SOURCE_DIR "/tests/app/i18n/fixtures/") + QString::fromUtf8(fixture));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the key list " + file.fileName().toStdString());
    QStringList keys;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QString path = line.section(u':', 0, 0).trimmed();
        for (const QString &member : line.section(u':', 1).split(u',', Qt::SkipEmptyParts))
            keys.append(path + u'.' + member.trimmed());
    }
    return keys;
}

} // namespace movara::test
