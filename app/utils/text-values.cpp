#include "utils/text-values.h"

namespace movara {

std::string getProgressionSelectionExplanation(const ExerciseBehavior &behavior)
{
    if (!behavior.repRange || behavior.repRange->empty() || !behavior.repRangeMetric || behavior.repRangeMetric->empty())
        return {};
    const std::string &range = *behavior.repRange;
    const std::string &metric = *behavior.repRangeMetric;
    // The two blanks before the closing metric are part of the shown text.
    return "The Rep Range (here: " + range + " " + metric
        + ") tells you how hard the exercise should be for you, i.e. what progression you should select. 'RM' "
          "stands for 'Reps Maximum', you should select a progression of which you can do at most "
        + range + "  " + metric;
}

} // namespace movara
