#pragma once
// A client at the table for the match tests: the dispatcher's fixture with
// the platform clock at 10000 ms and the token bytes 12 34.
#include "dispatch/dispatch_fixture.h"
#include "match/MatchMessages.h"
#include "match/MatchXml.h"
#include "wire/Gbk.h"

#include "wire/MatchMessages.h"

#include <QCryptographicHash>
#include <QFile>

namespace torvelle::testing {

class MatchTest : public DispatchTest {
protected:
    MatchTest()
    {
        w.clock().setTickMs(10000);
        c.conn.SessionBytes = {0x12, 0x34};
        c.dispatch.G_MatchType = 1;
    }
    match::MatchState& ms = c.match;

    // Writes a file into the program's folder.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(c.platform.process.appPath() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The goods item 25 {na "N", un "个"}.
    void catalogItem25()
    {
        auto& g = c.rewards.Goods;
        g.AllGoods.resize(2);
        g.AllGoods[1].id = 25;
        g.AllGoods[1].na = QStringLiteral("N");
        g.AllGoods[1].un = QStringLiteral("个");
        g.AllGoodsNum = 1;
    }
    // A match-information document in GBK around the given elements.
    static QByteArray Document(const QString& inner)
    {
        return gbk::encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?>\n<root>") + inner +
                           QStringLiteral("</root>"));
    }
    static QString M1(const QString& pz = QStringLiteral("1;g:5000;1:0.5|2;g:2000"))
    {
        return QStringLiteral("<m1 id=\"1\" na=\"测试赛\" rm=\"\" mtype=\"1\" ex=\"g:1000\" ut=\"100\" utl=\"3\" "
                              "des=\"每日赛\" rl=\"规则\" pz=\"%1\"/>").arg(pz);
    }
    QByteArray mxBytes()
    {
        return Document(QStringLiteral("<matchinfo n=\"1\">") + M1() + QStringLiteral("</matchinfo>"));
    }
    // Message 80 naming m1.xml on the server at port `port`, with its digest.
    MsgFrame configFrame(int port = 1, const QString& name = QStringLiteral("m1.xml"))
    {
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(mxBytes(), QCryptographicHash::Md5).toHex().toUpper());
        return wire::EncodeMatchConfig(
            {digest, QStringLiteral("http://127.0.0.1:%1/f/").arg(port) + name, true, 0});
    }
    // The schedule of the fixture: match 1 at 1700000200 for 1800 s, pool 2000.
    static MsgFrame scheduleFrame()
    {
        return wire::EncodeMatchList({1, {{1, true, 1700000200, 1800, 2000}}});
    }
    // The common fixture: the file present and accepted, the schedule, the
    // server clock at 1700000000 and an empty sign-up list.
    void acceptMx()
    {
        catalogItem25();
        writeFile(QStringLiteral("m1.xml"), mxBytes());
        feed(configFrame());
        feed(scheduleFrame());
        feed(wire::EncodeServerClock({1700000000}));
        feed(wire::EncodeMySignList({}));
    }
    // Every line of the system ticker.
    QStringList sysLines()
    {
        QStringList out;
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < m.Sysmsg(i).ListCount(); ++k)
                out << m.Sysmsg(i).List(k);
        return out;
    }
    // The file m1.xml of the common fixture, parsed.
    bool loadMx()
    {
        catalogItem25();
        writeFile(QStringLiteral("m1.xml"), Document(QStringLiteral("<matchinfo n=\"1\">") + M1() +
                                                     QStringLiteral("</matchinfo>")));
        ms.MatchFileName = QStringLiteral("m1.xml");
        return match::GetAllMatch(c);
    }
};

} // namespace torvelle::testing
