#pragma once
// A client at the table for the match tests: the dispatcher's fixture with
// the platform clock at 10000 ms and the token bytes 12 34.
#include "dispatch/dispatch_fixture.h"
#include "match/MatchMessages.h"
#include "match/MatchXml.h"
#include "wire/Gbk.h"

#include <QFile>

namespace torvelle::testing {

class MatchTest : public DispatchTest {
protected:
    MatchTest()
    {
        w.clock().setTickMs(10000);
        c.conn.SessionBytes = {0x12, 0x34};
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
