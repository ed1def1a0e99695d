// The client's entry point: the hall starts it with its command line.
#include "app/RunControl.h"
#include "app/ClientWiring.h"
#include "app/StartUp.h"
#include "window/WindowFrame.h"
#include "platform/FilePictureStore.h"
#include "qt/QtPlatform.h"
#include "widgets/Desktop.h"
#include "client/Client.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    torvelle::QtPlatform qt;
    torvelle::Platform& base = qt.platform();
    // The numbered pictures are the generated files beside the executable.
    torvelle::FilePictureStore pictures(base.process.appPath() + QStringLiteral("/pictures"));
    torvelle::Platform platform{base.clock, base.timers, base.loop, base.random, base.socket,
                                base.boxes, base.process, base.screen, base.sound, pictures,
                                base.browser, base.http, base.plugins, base.hall};
    torvelle::widgets::Desktop desktop;
    torvelle::Client client(platform);
    // Where the advertisement pages come from: the platform's site unless
    // TORVELLE_AD_HOST names another (scheme, host and port).
    const QString adHost = qEnvironmentVariable("TORVELLE_AD_HOST");
    if (!adHost.isEmpty())
        client.view.AdHost = adHost;
    // The web site of the shop's pages: TORVELLE_SITE_HOST names another.
    const QString siteHost = qEnvironmentVariable("TORVELLE_SITE_HOST");
    if (!siteHost.isEmpty())
        client.shop.SiteHost = siteHost;
    torvelle::connection::WireClient(client);
    torvelle::RunControl run(client, desktop);
    run.install();
    auto& form = client.view.MainForm;
    form.onLoad = [&client] { torvelle::connection::Form_Load(client); };
    form.onUnload = [&client](int&) { torvelle::connection::Form_Unload(client); };
    form.load();
    desktop.syncViews();
    return app.exec();
}
