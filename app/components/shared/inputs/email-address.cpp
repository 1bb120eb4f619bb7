#include "components/shared/inputs/email-address.h"

#include <QRegularExpression>

namespace movara {

bool isValidEmailAddress(const QString &address)
{
    static const QRegularExpression grammar(QStringLiteral(
        "^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*$"));
    return grammar.match(address).hasMatch();
}

} // namespace movara
