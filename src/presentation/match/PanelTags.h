#pragma once
// The match panels keep their screen state in the Tags of their controls:
// the page shown, the number of pages, the row a slot shows, the match of
// the ranking. A Tag reads as its leading number, rounded to the nearest
// whole number (a half to the even one); an empty Tag reads as 0.
#include "wire/NumberText.h"

#include <QString>
#include <cstdint>

namespace torvelle::match {

inline int16_t TagNumber(const QString& tag)
{
    return int16_t(RoundToRange(LeadingNumber(tag), INT16_MIN, INT16_MAX).value_or(0));
}

inline int32_t TagId(const QString& tag)
{
    return int32_t(RoundToRange(LeadingNumber(tag), INT32_MIN, INT32_MAX).value_or(0));
}

} // namespace torvelle::match
