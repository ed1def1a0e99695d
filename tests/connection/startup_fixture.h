#pragma once
// A client started the way the hall starts it, in the test world: the hall
// window present, the goods catalogue of site 3 in a hall folder of its own,
// and the common command line (its last field the hall folder).
#include "app/StartUp.h"
#include "app/Tick.h"
#include "connection/Jobs.h"
#include "frames_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace torvelle::testing {

inline const QString kHall = QStringLiteral("Vemba山庄");

inline QByteArray catalogXml()
{
    return "<root><download res=\" http://pics.example/ \"/>"
           "<item n=\"1\"><i1 id=\"7\" na=\"x\" des=\"d\" un=\"u\" sid1=\"yan\" qlt=\"1\" "
           "exchange=\"0\" price3=\"10\"/></item></root>";
}

class StartTest : public ConnTest {
protected:
    QTemporaryDir hallDir;

    StartTest()
    {
        w.hall().setPresent(kHall);
        writeCatalog(catalogXml());
    }

    void writeCatalog(const QByteArray& xml)
    {
        QDir().mkpath(hallDir.path() + "/site3");
        QFile f(hallDir.path() + "/site3/iteminfo.xml");
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(xml);
    }

    // The common line with fields replaced: {field number, text}.
    QString line(std::initializer_list<std::pair<int, QString>> changes = {}) const
    {
        QStringList f = {"alice", "pw", "127.0.0.1", "8000", "Room", "0", "", "0", "", "", "0",
                         "", "", "1", "0", "3", hallDir.path()};
        for (auto [n, text] : changes)
            f[n - 1] = text;
        return f.join('$') + '$';
    }

    // Runs Form_Load; true when the program ended inside it.
    bool start(const QString& commandLine)
    {
        w.process().setCommandLine(commandLine);
        try {
            connection::Form_Load(c);
        } catch (const fake::ProgramEnded&) {
            return true;
        }
        return false;
    }
    bool start() { return start(line()); }

    // Runs the world for ms; true when the program ended meanwhile.
    bool run(int ms)
    {
        try {
            w.advance(ms);
        } catch (const fake::ProgramEnded&) {
            return true;
        }
        return false;
    }

    QList<uint32_t> hallMessages() { return w.hall().deliveredMessages(); }
    view::MainForm& mf() { return c.view.MainForm; }
};

} // namespace torvelle::testing
