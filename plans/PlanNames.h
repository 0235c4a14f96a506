#pragma once
// The rename's check of a new plan name against the plan list.

#include <QString>
#include <QStringList>

namespace plans {

enum class NameVerdict { Accept, Duplicate, Empty };

// Empty wins: an empty name, or one with a line break or another control
// character (which a settings value cannot hold). Duplicate: the name equals
// an entry of the list, the entry being renamed included, compared exactly.
NameVerdict CheckPlanName(const QString& name, const QStringList& entries);

}  // namespace plans
