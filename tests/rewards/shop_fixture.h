#pragma once
// A client at a table with the shop wired and the goods catalogue "G" read
// from a hall folder of its own: item 1 cigarettes (id 3, "yan"), item 2 a
// recharge card that the site exchanges (id 9, "card"), item 3 an item
// without a picture name (id 12). The site is "http://site.test".
#include "dispatch/dispatch_fixture.h"
#include "props/GoodsCatalog.h"
#include "rewards/GoodsWindow.h"
#include "rewards/ShopWiring.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace torvelle::testing {

inline QByteArray GoodsCatalogXml(const QString& picBase)
{
    return ("<root><download res=\"" + picBase + "\"/><item n=\"3\">"
            "<i1 id=\"3\" na=\"香烟\" des=\"精品香烟礼盒\" un=\"包\" sid1=\"yan\" qlt=\"1\" exchange=\"0\" price3=\"10\"/>"
            "<i2 id=\"9\" na=\"充值卡\" des=\"10元手机充值卡\" un=\"张\" sid1=\"card\" qlt=\"1\" exchange=\"1\" "
            "price3=\"10\"/>"
            "<i3 id=\"12\" na=\"礼包\" des=\"\" un=\"个\" sid1=\"\" qlt=\"1\" exchange=\"0\" price3=\"1\"/>"
            "</item></root>")
        .toUtf8();
}

class ShopTest : public DispatchTest {
protected:
    QTemporaryDir hall;
    rewards::GoodsCatalog& goods = c.rewards.Goods;

    ShopTest()
    {
        c.conn.LoginName = QStringLiteral("alice");
        c.shop.SiteHost = QStringLiteral("http://site.test");
        rewards::WireShop(c);
    }

    // Reads the catalogue with pictures from picBase and loads the goods
    // window, as start-up does.
    void readCatalogue(const QString& picBase = QStringLiteral("http://127.0.0.1:1/g/"))
    {
        readCatalogueXml(GoodsCatalogXml(picBase));
    }

    // The same with a catalogue of the test's own.
    void readCatalogueXml(const QByteArray& xml)
    {
        QDir().mkpath(hall.path() + "/site3");
        QFile file(hall.path() + "/site3/iteminfo.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        rewards::InitGoodsPicPaths(goods, hall.path(), 3);
        ASSERT_TRUE(rewards::GetAllGoods(goods, 3));
        rewards::LoadGoodsWindow(c);
    }

    rewards::GoodsForm& goodsForm() { return *c.shop.FrmGoods; }
    QString resFile(const QString& name) const { return hall.path() + "/res/" + name; }
    QStringList resFiles() const
    {
        return QDir(hall.path() + "/res").entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace torvelle::testing
