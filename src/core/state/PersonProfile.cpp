/*
 * Looks up a count through kCountFields: label 14 gives putDownCount, label 10 gives 0.
 */
#include "state/PersonProfile.h"

namespace rixam {

Count countByLabel(const PersonCounts& counts, int label)
{
    for (const auto& field : kCountFields) {
        if (field.label == label) {
            return counts.*field.member;
        }
    }
    return 0;
}

}  // namespace rixam
