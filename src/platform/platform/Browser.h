#pragma once
// Opening a page in the user's web browser (ShellExecute "Open").
#include <QString>

namespace torvelle {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void openUrl(const QString& url) = 0;
};

} // namespace torvelle
