#pragma once
// Contained faults. A step that fails at run time (an exception out of a
// message branch, a tick step, a frame's decoding) is ended there and the
// program goes on; the fault is not dropped but reported here: logged under
// the category of the layer that contained it and counted.
//
// Every layer declares one category, "torvelle.<layer>", with the macro
// below. They are quiet by default; QT_LOGGING_RULES="torvelle.*=true" turns
// them on.
#include <QLoggingCategory>
#include <QString>

// Defines the category function `name` of a layer, silent below critical
// unless the logging rules turn it on.
#define TORVELLE_LAYER_CATEGORY(name, text)                                    \
    inline const QLoggingCategory& name()                                      \
    {                                                                          \
        static const QLoggingCategory category(text, QtCriticalMsg);           \
        return category;                                                       \
    }

namespace torvelle {

TORVELLE_LAYER_CATEGORY(lcPlatform, "torvelle.platform")

// Where a fault was contained: the category of the layer and the step that
// the fault ended ("message 5", "tick: countdowns").
struct FaultPlace {
    const QLoggingCategory& layer;
    QString step;
};

// Logs the fault as a warning under its layer's category and counts it.
void reportFault(const FaultPlace& where, const QString& what);

// Faults contained since the program started, and the latest one as
// "<category> <step>: <what>" (empty while there was none).
long ContainedFaults();
QString LastFault();

} // namespace torvelle
