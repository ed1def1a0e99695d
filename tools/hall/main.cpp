// The stand-in hall. Usage:
//   torvelle-hall [--title TITLE] [--client PATH] [COMMAND-LINE]
// Opens the hall link under TITLE (default "Vemba山庄"), starts the client at
// PATH with COMMAND-LINE as its argument, logs every message the client
// sends, and reads commands on standard input:
//   send 0x16 | send 0x303 | send 0x400 | send 0x465   post a hall message
//   quit                                               end the hall
// The hall ends with the client it started, passing on its exit code.
#include "HallServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString title = QStringLiteral("Vemba山庄");
    QString client;
    QString line;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--title") && i + 1 < args.size())
            title = args[++i];
        else if (args[i] == QLatin1String("--client") && i + 1 < args.size())
            client = args[++i];
        else
            line = args[i];
    }
    torvelle::hall::HallServer hall(title);
    if (!hall.listen())
        return 1;

    QProcess clientProcess;
    clientProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!client.isEmpty()) {
        QObject::connect(&clientProcess, &QProcess::finished, &app, [&](int code) {
            std::printf("client ended with exit code %d\n", code);
            std::fflush(stdout);
            app.exit(code);
        });
        QObject::connect(&clientProcess, &QProcess::errorOccurred, &app, [&](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            std::printf("cannot start %s\n", qPrintable(client));
            std::fflush(stdout);
            app.exit(127);
        });
        clientProcess.start(client, {line});
        std::printf("started %s %s\n", qPrintable(client), qPrintable(line));
        std::fflush(stdout);
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buf[256];
        if (!std::fgets(buf, sizeof buf, stdin)) {
            input.setEnabled(false);
            return;
        }
        const QString cmd = QString::fromLocal8Bit(buf).trimmed();
        if (cmd == QLatin1String("quit"))
            app.quit();
        else if (!cmd.isEmpty() && !hall.command(cmd))
            std::printf("unknown command: %s\n", qPrintable(cmd));
        std::fflush(stdout);
    });
    return app.exec();
}
