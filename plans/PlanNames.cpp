/*
 * Sorts a proposed plan name into empty, duplicate or accepted; control characters and line or
 * paragraph separators make a name count as empty.
 */
#include "plans/PlanNames.h"

#include <algorithm>

namespace plans {

namespace {
bool Unwritable(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}
}  // namespace

NameVerdict CheckPlanName(const QString& name, const QStringList& entries) {
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), Unwritable)) return NameVerdict::Empty;
    // Case matters: "Plan" and "plan" are different names.
    if (entries.contains(name, Qt::CaseSensitive)) return NameVerdict::Duplicate;
    return NameVerdict::Accept;
}

}  // namespace plans
