// MD5 digests: the RFC 1321 values, texts in their GBK bytes, the limits,
// and a file read through the disk or a reader that fails.
#include "wire/Md5.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvelle::md5 {
namespace {

const QString Empty = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
const QString Abc = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

TEST(Md5, BytesFollowRfc1321AcrossTheBlockEdges)
{
    // Only the first n bytes are digested: with n = 3, "abcdef" gives the same digest as "abc".
    EXPECT_EQ(MD5Bytes(0, {}), Empty);
    EXPECT_EQ(MD5Bytes(3, "abcdef"), Abc);
    // These lengths sit around MD5's 64-byte block. Up to 55 bytes, the 0x80 padding byte and the
    // 8-byte length fit in the same block. From 56 to 63 bytes they spill into a second block. At
    // 64 and 65 bytes the data itself reaches a second block.
    const std::pair<int, const char*> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {57, "652b906d60af96844ebd21b674f35e93"}, {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"}, {65, "c743a45e0d2e6a95cb859adae0248435"},
    };
    for (auto [n, digest] : cases)
        EXPECT_EQ(MD5String(QString(n, QLatin1Char('a'))), QLatin1String(digest)) << n;
    // A negative count, or a count of 4 over a three-character text, yields an empty string and
    // not a digest.
    EXPECT_EQ(MD5Bytes(-1, "abc"), QString());
    EXPECT_EQ(MD5Bytes(4, "abc"), QString());
}

TEST(Md5, TextsAreDigestedInTheirGbkBytesWithinTheirLimit)
{
    // An empty text gives an empty string, whereas zero bytes through MD5Bytes give the Empty
    // digest.
    EXPECT_EQ(MD5String(QString()), QString());
    EXPECT_EQ(MD5String(QStringLiteral("张三pelrodun")), QStringLiteral("d0e523ea3753b65f6f7d8be30e4e573c"));
    EXPECT_EQ(MD5String(QString(32767, QLatin1Char('a'))), QStringLiteral("f92977ca3046643f0e26dbcf945ec7df"));
    // 32767 bytes is the most a text may take: one more 'a' and no digest is made.
    EXPECT_EQ(MD5String(QString(32768, QLatin1Char('a'))), QString());
    // The limit counts encoded bytes, not characters: 16384 characters of two GBK bytes each make
    // 32768 bytes, one over.
    EXPECT_EQ(MD5String(QString(16384, QChar(0x5F20))), QString());
}

TEST(Md5, AFileIsDigestedWholeAndAFailedReadCountsAsZeros)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("abc");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    EXPECT_EQ(MD5File(path), Abc);
    // A missing file is digested as zero bytes, not refused with an empty string.
    EXPECT_EQ(MD5File(dir.filePath("missing")), Empty);
    QFile(dir.filePath("empty")).open(QIODevice::WriteOnly);
    EXPECT_EQ(MD5File(dir.filePath("empty")), Empty);

    // This reader keeps the disk reader's size lookup but fails every read. Its expected digest
    // matches neither Empty nor Abc.
    FileReader failing = DiskReader();
    failing.read = [](const QString&, QByteArray&) { return false; };
    EXPECT_EQ(MD5File(path, failing), QStringLiteral("693e9af84d3dfcc71e640e005bdc5e2e"));

    FileReader huge = DiskReader();
    int reads = 0;
    // 1 << 28 is 268435456 bytes. The empty result, with the read counter still at 0, shows that
    // the size is rejected before any read is tried.
    huge.size = [](const QString&) { return std::optional<qint64>(qint64(1) << 28); };
    huge.read = [&reads](const QString&, QByteArray&) { return ++reads > 0; };
    EXPECT_EQ(MD5File(path, huge), QString());
    EXPECT_EQ(reads, 0);
}

} // namespace
} // namespace torvelle::md5
