// The client's entry point: the hall starts it with its command line.
#include "RunControl.h"
#include "connection/ClientWiring.h"
#include "connection/StartUp.h"
#include "connection/WindowFrame.h"
#include "platform/FilePictureStore.h"
#include "platform/qt/QtPlatform.h"
#include "platform/widgets/Desktop.h"
#include "shared/Client.h"

#include <QApplication>

// The entry point has no error handling of its own; whatever Form_Load and the event loop do
// decides how the program runs from here.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    torvelle::QtPlatform qt;
    torvelle::Platform& base = qt.platform();
    // The numbered pictures are the generated files beside the executable.
    torvelle::FilePictureStore pictures(base.process.appPath() + QStringLiteral("/pictures"));
    // Builds the Platform from the Qt platform's services, changing only the picture store to the
    // file store over the pictures folder.
    torvelle::Platform platform{base.clock, base.timers, base.loop, base.random, base.socket,
                                base.boxes, base.process, base.screen, base.sound, pictures,
                                base.browser, base.http, base.plugins, base.hall};
    torvelle::widgets::Desktop desktop;
    torvelle::Client client(platform);
    // The client is wired and the run control installed before the main form loads, so Form_Load
    // runs with both in place.
    torvelle::connection::WireClient(client);
    torvelle::RunControl run(client, desktop);
    run.install();
    auto& form = client.view.MainForm;
    form.onLoad = [&client] { torvelle::connection::Form_Load(client); };
    // The unload handler ignores its int argument.
    form.onUnload = [&client](int&) { torvelle::connection::Form_Unload(client); };
    form.load();
    // Syncs the desktop's views once after the form has loaded and before the event loop starts.
    desktop.syncViews();
    return app.exec();
}
