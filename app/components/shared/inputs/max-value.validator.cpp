#include "components/shared/inputs/max-value.validator.h"

#include "components/shared/inputs/duration-text.h"

namespace movara {

void MaxValueValidator::setMaxValue(int maxValue)
{
    if (maxValue == m_maxValue)
        return;
    m_maxValue = maxValue;
    emit maxValueChanged();
    emit changed();
}

QValidator::State MaxValueValidator::validate(QString &input, int &) const
{
    return duration_text::acceptsUpTo(input, m_maxValue) ? Acceptable : Invalid;
}

} // namespace movara
