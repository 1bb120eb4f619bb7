#include "components/pages/cardio-workout-page/interval-number.validator.h"

namespace movara {

void IntervalNumberValidator::setDecimal(bool decimal)
{
    if (decimal == m_decimal)
        return;
    m_decimal = decimal;
    emit decimalChanged();
    emit changed();
}

QValidator::State IntervalNumberValidator::validate(QString &input, int &) const
{
    // Checked by hand: a regular expression per field is compiled for every row a list makes.
    int marks = 0;
    for (const QChar c : input) {
        if (c == u'.' || c == u',')
            ++marks;
        else if (c < u'0' || c > u'9')
            return Invalid;
    }
    return marks <= (m_decimal ? 1 : 0) ? Acceptable : Invalid;
}

} // namespace movara
