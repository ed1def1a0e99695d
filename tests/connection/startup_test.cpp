// Start-up from the hall's command line.
#include "startup_fixture.h"

#include "platform/Faults.h"
#include "support/ExpectFaults.h"
#include "view/TableControls.h"

using namespace torvelle;
using namespace torvelle::testing;
using connection::LoginJob;

// In the common line, fields 3 and 4 give host and port, 5 the room caption, 14 Prop_swicth, 16
// the site and 17 the hall folder. Field 12 is empty, so the built-in hall title is kept.
TEST_F(StartTest, CommonLineConnectsDirectlyWithTheStartValues)
{
    ASSERT_FALSE(start());
    ASSERT_EQ(w.socket().connects().size(), 1);
    EXPECT_EQ(w.socket().connects()[0], std::make_pair(QString("127.0.0.1"), 8000));
    EXPECT_FALSE(conn.WatchMode);
    EXPECT_EQ(conn.Args.Prop_swicth, 1);
    EXPECT_EQ(conn.Args.SiteNo, 3);
    EXPECT_EQ(conn.Args.HallDir, hallDir.path());
    EXPECT_EQ(conn.HallTitle, kHall);
    EXPECT_EQ(mf().Sysmsg(0).items(), QStringList{"正在连接服务器..."});
    // TimerBong drives the tick. The login job is armed with its count at zero, so login attempts
    // begin from the tick and not here.
    EXPECT_TRUE(conn.TimerBong.enabled());
    EXPECT_TRUE(conn.SoftTimers[LoginJob].Flag);
    EXPECT_EQ(conn.SoftTimers[LoginJob].Count, 0);
    EXPECT_EQ(conn.LoginName, "alice");
    EXPECT_EQ(c.table.Players[0].Name, "alice");
    EXPECT_EQ(mf().Location.caption(), "Room");
    EXPECT_FALSE(mf().WebBrowser3.Visible);
    EXPECT_TRUE(c.rewards.GoodsWindowLoaded);
    EXPECT_TRUE(mf().Visible);
    EXPECT_TRUE(conn.Args.UserPass.isEmpty());   // the credential is dropped
    EXPECT_EQ(w.hall().attachedTitle(), kHall);
    // Start values.
    EXPECT_EQ(c.play.TurnSeconds, 8);
    EXPECT_EQ(c.table.LastDiscardImg, -1);
    EXPECT_EQ(c.table.PrevBlinkTile, -1);
    // Index 0 ends in two dots and index 3 in five.
    EXPECT_EQ(c.play.ShuffleText[0], "正在随机换座中..");
    EXPECT_EQ(c.play.ShuffleText[3], "正在随机换座中.....");
    EXPECT_EQ(c.table.Players[0].SeatBit, 0);
    EXPECT_EQ(c.dispatch.G_MatchType, 1);
}

// Built from fields 1 and 2 of the common line, with the same layout BuildLoginFrame gives when
// called directly.
TEST_F(StartTest, LoginFrameOfTheCommonLine)
{
    ASSERT_FALSE(start());
    MsgFrame expected;
    expected[3] = 0x12;
    expected[14] = 0x01;
    for (int i = 0; i < 5; ++i)
        expected[static_cast<std::size_t>(16 + i)] = static_cast<uint8_t>("alice"[i]);
    expected[32] = 0x70;
    expected[33] = 0x77;
    EXPECT_EQ(conn.LoginFrame, expected);
}

TEST_F(StartTest, RobotFieldTakesCaptionTurnTimeAndHallTitle)
{
    // Field 11 is taken as robot-on also when it carries a decimal part or trailing letters.
    for (QString flag : {"1", "1.0", "1abc"}) {
        // Each flag gets a fresh world and client, so no state from one start reaches the next.
        fake::FakeWorld world;
        world.hall().setPresent("MyHall");
        Client client(world.platform());
        world.process().setCommandLine(line({{11, flag}, {12, "MyHall"}, {13, "Bot-1"}}));
        ASSERT_NO_THROW(connection::Form_Load(client)) << flag.toStdString();
        EXPECT_EQ(client.view.MainForm.Caption, "Bot-1");
        EXPECT_EQ(client.play.TurnSeconds, 2);
        EXPECT_TRUE(client.conn.RobotMode);
        EXPECT_EQ(client.conn.HallTitle, "MyHall");
    }
}

TEST_F(StartTest, RefusalsShowTheirBoxAndEnd)
{
    struct Case {
        const char* name;
        QString line;
        bool secondInstance;
        bool catalog;
        QString box;
        QList<uint32_t> hall;
    };
    // The empty line fails before anything else. The second instance also sends the hall one
    // SysCommand, a restore. The missing catalogue is found after the line is read. None of them
    // connects.
    const QList<Case> cases = {
        {"empty line", "", false, true, "本游戏需从游戏大厅中启动！", {}},
        {"second instance", line(), true, true, "Torvelle-Sarvik游戏已经运行！", {hallmsg::SysCommand}},
        {"no catalogue", line(), false, false, "请检查Vemba大厅配置文件！", {}},
    };
    for (const Case& k : cases) {
        fake::FakeWorld world;
        world.hall().setPresent(kHall);
        world.process().setPreviousInstance(k.secondInstance);
        if (!k.catalog)
            QFile::remove(hallDir.path() + "/site3/iteminfo.xml");
        Client client(world.platform());
        world.process().setCommandLine(k.line);
        EXPECT_THROW(connection::Form_Load(client), fake::ProgramEnded) << k.name;
        ASSERT_EQ(world.boxes().shown().size(), 1) << k.name;
        EXPECT_EQ(world.boxes().shown()[0].text, k.box) << k.name;
        EXPECT_EQ(world.boxes().shown()[0].title, "警告") << k.name;
        EXPECT_EQ(world.hall().deliveredMessages(), k.hall) << k.name;
        if (k.secondInstance) {
            EXPECT_EQ(world.hall().outgoing()[0].wParam, hallmsg::ScRestore);
        }
        EXPECT_TRUE(world.socket().connects().isEmpty()) << k.name;
        writeCatalog(catalogXml());
    }
}

// A catalogue start-up cannot take shows the configuration box: a file that
// cannot be read ends at once, a defective entry ends through the error path
// with the hall restored.
TEST_F(StartTest, BadCataloguesShowTheConfigurationBox)
{
    // head opens the root with a download entry. items wraps entries in an item with the given n,
    // and entry builds an i<k> element with every attribute the good catalogue has.
    const QByteArray head = "<root><download res=\"r\"/>";
    const auto items = [&](int n, const QByteArray& entries) {
        return head + "<item n=\"" + QByteArray::number(n) + "\">" + entries + "</item></root>";
    };
    const auto entry = [](int k, const QByteArray& sid) {
        return "<i" + QByteArray::number(k) + " id=\"7\" na=\"x\" des=\"d\" un=\"u\" sid1=\"" + sid +
               "\" qlt=\"1\" exchange=\"0\" price3=\"10\"/>";
    };
    struct Case {
        const char* name;
        QByteArray xml;
        bool restoresHall;
    };
    // The oversized file (4 × 1024 × 1024 bytes of comment) and the 64-level nesting fail at
    // reading, with no hall message. In the others, item 3 lacks its i2, an entry lacks qlt,
    // exchange and price3, only price1 is given for site 3, or sid1 names broken.
    const QList<Case> cases = {
        {"too big", head + "<!--" + QByteArray(4 * 1024 * 1024, 'x') + "--></root>", false},
        {"too deep", head + QByteArray("<a>").repeated(64) + QByteArray("</a>").repeated(64) + "</root>", false},
        {"missing item", items(3, entry(1, "") + entry(3, "")), true},
        {"missing attribute", items(1, "<i1 id=\"7\" na=\"x\" des=\"d\" un=\"u\" sid1=\"\"/>"), true},
        {"no price of this site", items(1, entry(1, "").replace("price3", "price1")), true},
        {"picture not loadable", items(1, entry(1, "broken")), true},
    };
    // A file under res that holds text rather than a picture, for the case whose sid1 is broken.
    QDir().mkpath(hallDir.path() + "/res");
    QFile broken(hallDir.path() + "/res/broken.gif");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    for (const Case& k : cases) {
        fake::FakeWorld world;
        world.hall().setPresent(kHall);
        Client client(world.platform());
        // Field 12 is set to the title of the hall that is present.
        world.process().setCommandLine(line({{12, kHall}}));
        writeCatalog(k.xml);
        EXPECT_THROW(connection::Form_Load(client), fake::ProgramEnded) << k.name;
        ASSERT_EQ(world.boxes().shown().size(), 1) << k.name;
        EXPECT_EQ(world.boxes().shown()[0].text, "请检查Vemba大厅配置文件！") << k.name;
        EXPECT_EQ(world.boxes().shown()[0].title, "警告") << k.name;
        const auto& toHall = world.hall().outgoing();
        // Only the error-path cases send anything to the hall, and then a single restore.
        EXPECT_EQ(toHall.size(), k.restoresHall ? 1 : 0) << k.name;
        if (k.restoresHall && !toHall.isEmpty()) {
            EXPECT_EQ(toHall[0].message, hallmsg::SysCommand) << k.name;
            EXPECT_EQ(toHall[0].wParam, hallmsg::ScRestore) << k.name;
        }
        EXPECT_TRUE(world.socket().connects().isEmpty()) << k.name;
    }
}

// Invalid input goes the start-up error path: no box, the hall restored,
// the end, no connection.
TEST_F(StartTest, InvalidFieldsEndThroughTheErrorPathSilently)
{
    const QString longName(17, 'a');
    const QString longPass(229, 'p');   // from byte 32 it would run past byte 259
    // Port 40000, an empty field 6, a non-numeric field 14, an over-long name or credential, a
    // line of only two fields and a non-ASCII name each end this way.
    const QList<QString> lines = {
        line({{4, "40000"}}), line({{6, ""}}), line({{14, "x"}}), line({{1, longName}}),
        line({{2, longPass}}), QString("alice$pw$"), line({{1, "张三"}}),
    };
    for (const QString& l : lines) {
        fake::FakeWorld world;
        world.hall().setPresent(kHall);
        Client client(world.platform());
        world.process().setCommandLine(l);
        EXPECT_THROW(connection::Form_Load(client), fake::ProgramEnded) << l.toStdString();
        EXPECT_TRUE(world.boxes().shown().isEmpty()) << l.toStdString();
        ASSERT_EQ(world.hall().outgoing().size(), 1) << l.toStdString();
        EXPECT_EQ(world.hall().outgoing()[0].wParam, hallmsg::ScRestore);
        EXPECT_TRUE(world.socket().connects().isEmpty());
    }
    // The longest name and credential that fit are taken.
    ASSERT_FALSE(start(line({{1, QString(16, 'a')}, {2, QString(228, 'p')}})));
    EXPECT_EQ(conn.LoginFrame[16 + 15], 'a');
    EXPECT_EQ(conn.LoginFrame[259], 'p');
}

// A run-time fault inside start-up is reported and takes the same path.
TEST_F(StartTest, AFaultInsideStartUpIsReportedAndEndsThroughTheErrorPath)
{
    view::InitSeatControls(c);   // start-up's own laying out of them then fails
    {
        test::ExpectFaults expect(1);
        EXPECT_TRUE(start());
    }
    // The fault text begins with the start-up prefix, and the rest is whatever the failing step
    // reported.
    EXPECT_TRUE(LastFault().startsWith(QStringLiteral("torvelle.app start-up: "))) << LastFault().toStdString();
    EXPECT_TRUE(w.boxes().shown().isEmpty());
    ASSERT_EQ(w.hall().outgoing().size(), 1);
    EXPECT_EQ(w.hall().outgoing()[0].wParam, hallmsg::ScRestore);
    EXPECT_TRUE(w.socket().connects().isEmpty());
}

TEST_F(StartTest, ScreensFitTheWindowAndChooseTheScale)
{
    struct Case {
        int w, h;
        double width, height;   // window, twips
        double pic1Left, pic1Top, pic1Width, pic1Height;
        double scale;
        int skins;
    };
    // At 15 twips per pixel, 1280×1024 gives a 1040×796-pixel window, with the 1024×768 table at 8
    // and 20 pixels in (120, 300), two skins and scale 1. At 1024×768 the window is the table
    // alone. At 1280×720 the height is cut to 10800 with side borders only, scale 0.78125. At
    // 800×600 the window is the screen, scale 0.78125 (800/1024).
    const Case cases[] = {
        {1280, 1024, 15600, 11940, 120, 300, 15360, 11520, 1.0, 2},
        {1024, 768, 15360, 11520, 0, 0, 15360, 11520, 1.0, 0},
        {1280, 720, 15600, 10800, 120, 0, 15360, 10800, 0.78125, 1},
        {800, 600, 12000, 9000, 0, 0, 12000, 9000, 0.78125, 0},
    };
    for (const Case& k : cases) {
        fake::FakeWorld world;
        world.hall().setPresent(kHall);
        world.screen().setSize(k.w, k.h);
        Client client(world.platform());
        world.process().setCommandLine(line());
        ASSERT_NO_THROW(connection::Form_Load(client));
        auto& f = client.view.MainForm;
        EXPECT_EQ(f.Width, k.width) << k.w;
        EXPECT_EQ(f.Height, k.height) << k.w;
        EXPECT_EQ(f.Pic1.Left, k.pic1Left) << k.w;
        EXPECT_EQ(f.Pic1.Top, k.pic1Top) << k.w;
        EXPECT_EQ(f.Pic1.Width, k.pic1Width) << k.w;
        EXPECT_EQ(f.Pic1.Height, k.pic1Height) << k.w;
        EXPECT_EQ(client.view.XScale, k.scale) << k.w;
        EXPECT_EQ(client.view.YScale, k.scale) << k.w;
        EXPECT_EQ(client.view.DrawSkinCount, k.skins) << k.w;
    }
}

TEST_F(StartTest, SmallScreenTableAndRoomNameFont)
{
    const QString room = "ABCDEFGHIJK";   // 11 characters
    const double design = mf().Location.FontSize;
    // On the normal screen, an 11-character room name lowers the design font by 2.
    ASSERT_FALSE(start(line({{5, room}})));
    EXPECT_EQ(mf().Location.FontSize, design - 2);

    fake::FakeWorld world;
    world.hall().setPresent(kHall);
    world.screen().setSize(800, 600);
    Client small(world.platform());
    auto& f = small.view.MainForm;
    // Pic2 gets an 800×600 picture before start-up, and on this screen start-up gives Pic1 that
    // same picture.
    f.Pic2.Picture = ui::Picture{0, {}, QImage(800, 600, QImage::Format_RGB32)};
    world.process().setCommandLine(line({{5, room}}));
    ASSERT_NO_THROW(connection::Form_Load(small));
    // On 800×600 the room name and both system lines drop to font 8, and imgDinglan becomes an
    // 800×75-pixel strip.
    EXPECT_EQ(f.Location.FontSize, 8);
    EXPECT_EQ(f.Sysmsg(0).FontSize, 8);
    EXPECT_EQ(f.Sysmsg(1).FontSize, 8);
    EXPECT_EQ(f.imgDinglan.Width / f.Pic1.unitsPerPixel(), 800);
    EXPECT_EQ(f.imgDinglan.Height / f.Pic1.unitsPerPixel(), 75);
    EXPECT_EQ(f.Pic1.Picture, f.Pic2.Picture);
}

TEST_F(StartTest, ConnectionModes)
{
    // With field 6 as 3, the connecting line shows and the form is visible, but no connect is made
    // and the tick stays off.
    ASSERT_FALSE(start(line({{6, "3"}})));
    EXPECT_EQ(mf().Sysmsg(0).List(0), "正在连接服务器...");
    EXPECT_TRUE(w.socket().connects().isEmpty());
    EXPECT_FALSE(conn.TimerBong.enabled());
    EXPECT_TRUE(mf().Visible);

    fake::FakeWorld world;
    world.hall().setPresent(kHall);
    Client proxied(world.platform());
    world.process().setCommandLine(line({{6, "5"}}));
    // Posted to the world, so the accept happens while Form_Load is running rather than before it.
    world.post([&world] { world.socket().accept(); });
    ASSERT_NO_THROW(connection::Form_Load(proxied));
    EXPECT_EQ(world.socket().connects().size(), 1);
    ASSERT_EQ(world.socket().sent().size(), 1);   // the proxy's greeting
    // The only write is this greeting. The login job stays unarmed in this mode.
    EXPECT_EQ(world.socket().sent()[0], QByteArray::fromHex("05020002"));
    EXPECT_FALSE(proxied.conn.SoftTimers[LoginJob].Flag);
}

TEST_F(StartTest, SpectatorLineIsReadWithTheWatchedUser)
{
    // The spectator line is the common line with an 18th field after the last $, holding the
    // watched user's id.
    const QString l = line() + "12345";
    ASSERT_FALSE(start(l));
    EXPECT_TRUE(conn.WatchMode);
    EXPECT_EQ(conn.Args.WatchUserId, 12345);
    EXPECT_EQ(c.dispatch.Users[0].UserId, 12345);   // the watched user sits at the bottom
}
