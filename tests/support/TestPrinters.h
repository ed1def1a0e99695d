#pragma once
// GoogleTest printers for Qt types, so a failed comparison shows both sides.
#include "platform/Clock.h"
#include "ui/Shown.h"

#include <gtest/gtest-printers.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << b.toHex(' ').toStdString(); }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(", ").toStdString() << ']'; }
QT_END_NAMESPACE

namespace torvelle {
// A stamp prints as the clock reading it holds, or as none.
inline void PrintTo(const TickStamp& t, std::ostream* os)
{
    if (t.isSet())
        *os << "stamp " << uint32_t(-t.msSince(0));
    else
        *os << "no stamp";
}
} // namespace torvelle

namespace torvelle::ui {
// A shown property prints as the value it holds.
template <class T>
void PrintTo(const Shown<T>& v, std::ostream* os) { *os << ::testing::PrintToString(v.get()); }
} // namespace torvelle::ui
