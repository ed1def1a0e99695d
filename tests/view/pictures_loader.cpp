// Loading numbered pictures onto a control's picture.
#include "platform/FilePictureStore.h"
#include "support/PlainPng.h"
#include "view/Pictures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <map>

namespace torvelle::view {
namespace {

// Makes a small solid-colour PNG, 4 by 3 pixels unless a size is given.
QByteArray png(QColor colour, QSize size = {4, 3}) { return torvelle::testing::PlainPng(size, colour); }

// An in-memory store, so a test can hold pictures that do not decode.
class MemoryStore : public PictureStore {
public:
    std::map<int, QByteArray> pictures;
    // Only the GIF type finds data, whatever the letter case. Any other type, or an id missing
    // from the map, yields an empty array.
    QByteArray resourceData(int id, const QString& type) const override
    {
        if (type.compare("GIF", Qt::CaseInsensitive) != 0)
            return {};
        auto it = pictures.find(id);
        return it == pictures.end() ? QByteArray() : it->second;
    }
};

class PictureLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ids 201 and 202 hold decodable pictures of different colours and sizes, while 300 holds
        // bytes that are no picture. previous is a real picture, so a failed load can be seen to
        // leave the target unchanged.
        store.pictures[201] = png(Qt::red);
        store.pictures[202] = png(Qt::blue, {5, 7});
        store.pictures[300] = QByteArray("not a picture at all");
        previous = GetResPic(store, 202, "GIF");
        ASSERT_FALSE(previous.isNull());
    }
    MemoryStore store;
    ui::Picture previous;
};

TEST_F(PictureLoader, SetsThePictureWhateverTheCaseOfTheType)
{
    for (const char* type : {"GIF", "gif", "Gif"}) {
        // Each type spelling starts from the 5 by 7 blue picture, so the checks show that the load
        // replaced it. The stored type always comes back as upper-case GIF.
        ui::Picture target = previous;
        EXPECT_EQ(LoadResPic(store, 201, type, target), 1) << type;
        EXPECT_EQ(target.resourceId, 201);
        EXPECT_EQ(target.type, "GIF");
        EXPECT_EQ(target.image.size(), QSize(4, 3));
        EXPECT_EQ(target.image.pixelColor(0, 0), QColor(Qt::red));
    }
    ui::Picture viaSecond;
    EXPECT_EQ(LoadResPic2(store, 201, "gif", viaSecond), 1);
    EXPECT_EQ(viaSecond, GetResPic(store, 201, "GIF"));
}

TEST_F(PictureLoader, FailureLeavesTheTargetAsItWas)
{
    struct Case { int id; const char* type; };
    // The failing inputs are: ids absent from the store in either case, undecodable bytes, a
    // non-GIF type, zero and a negative id. Each must return 0, leave the target as it was, and
    // give a null picture from GetResPic.
    const Case cases[] = {{141, "GIF"}, {142, "gif"}, {300, "GIF"}, {201, "PNG"}, {0, "GIF"}, {-5, "GIF"}};
    for (const Case& c : cases) {
        ui::Picture target = previous;
        EXPECT_EQ(LoadResPic(store, c.id, c.type, target), 0) << c.id << c.type;
        EXPECT_EQ(target, previous) << c.id << c.type;
        EXPECT_TRUE(GetResPic(store, c.id, c.type).isNull()) << c.id << c.type;
    }
}

TEST(FilePictureStore, ReadsNumberedFilesForTheGifType)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("201.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png(Qt::green));
    file.close();
    // The file store serves the numbered file 201.png for type gif in any case. A BMP type, or a
    // number with no file, gives empty data.
    const FilePictureStore store(dir.path());
    EXPECT_EQ(store.resourceData(201, "gif"), png(Qt::green));
    EXPECT_TRUE(store.resourceData(201, "BMP").isEmpty());
    EXPECT_TRUE(store.resourceData(141, "GIF").isEmpty());

    // Directory listings taken before and after the loads show that loading writes no file into
    // the picture folder or beside the application.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    const QStringList appBefore = QDir(QCoreApplication::applicationDirPath()).entryList(QDir::Files);
    ui::Picture target;
    EXPECT_EQ(LoadResPic(store, 201, "GIF", target), 1);
    // A failed load after a successful one keeps the earlier picture, so resourceId stays 201.
    EXPECT_EQ(LoadResPic(store, 141, "GIF", target), 0);
    EXPECT_EQ(target.resourceId, 201);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_EQ(QDir(QCoreApplication::applicationDirPath()).entryList(QDir::Files), appBefore);
}

} // namespace
} // namespace torvelle::view
