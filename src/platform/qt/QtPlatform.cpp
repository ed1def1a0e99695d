#include "qt/QtPlatform.h"

namespace torvelle {

QtPlatform::QtPlatform()
    : plugins_(process_),
      platform_{clock_, timers_, loop_, random_, socket_, boxes_, process_, screen_,
                sound_, pictures_, browser_, http_, plugins_, hall_}
{
}

} // namespace torvelle
