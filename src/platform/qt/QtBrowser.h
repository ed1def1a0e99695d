#pragma once
// Opens pages in the desktop's web browser.
#include "platform/Browser.h"

namespace torvelle {

class QtBrowser : public Browser {
public:
    void openUrl(const QString& url) override;
};

} // namespace torvelle
