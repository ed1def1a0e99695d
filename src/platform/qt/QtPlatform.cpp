#include "qt/QtPlatform.h"

namespace torvelle {

QtPlatform::QtPlatform()
    : plugins_(process_),
      platform_{clock_, timers_, loop_, random_, socket_, boxes_, process_, screen_,
                sound_, pictures_, browser_, http_, plugins_, hall_}
{
    // The plug-in's probe runs while the program starts and logs in: by the
    // first user record its verdict is usually in.
    plugins_.startProbe();
}

} // namespace torvelle
