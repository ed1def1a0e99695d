/*
 * Tests IniFile, a reader and writer of sectioned key=value files, against one file in a fresh
 * temporary directory per test. Each call of ini() builds a new IniFile, so every read goes back
 * to the disk, and writeRaw and readRaw set or inspect the exact bytes, CRLF line ends included.
 * The cases pin the lookup rules, writes that create files and sections, deletes, batch writes and
 * section reads that must match their one-key forms, and path joining.
 */
#include "wire/IniFile.h"
#include "wire/Gbk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace torvelle;

namespace {

struct IniFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.path() + "/test.ini"; }
    // A fresh instance per call means a read through ini() sees only what is on disk, never state
    // kept by an earlier instance.
    IniFile ini() const
    {
        IniFile f;
        f.setINIFileName(path());
        return f;
    }
    void writeRaw(const QByteArray& bytes) const
    {
        QFile f(path());
        // ASSERT_TRUE in a void helper returns only from the helper; the test carries on but is
        // marked failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw() const
    {
        QFile f(path());
        // A missing file reads as an empty array, so tests can compare contents without a separate
        // existence check.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsEmpty)
{
    // No file has been written yet, so this covers the missing-file case.
    EXPECT_EQ(ini().GetIniKey("s", "k"), "");
    writeRaw("[s]\r\nk=v\r\n");
    EXPECT_EQ(ini().GetIniKey("s", "other"), "");
    EXPECT_EQ(ini().GetIniKey("t", "k"), "");
    EXPECT_EQ(ini().GetIniKey("S", "K"), "v");  // names compare case-insensitively
}

TEST_F(IniFileTest, LongValueIsCutAt1023Bytes)
{
    writeRaw("[s]\r\nk=" + QByteArray(1500, 'x') + "\r\n");
    EXPECT_EQ(ini().GetIniKey("s", "k"), QString(1023, 'x'));
}

TEST_F(IniFileTest, TrimmingQuotesCommentsAndFirstMatch)
{
    // c=x and C=y are one key under case-insensitive names, and the earlier x is expected; the
    // ;d=z line is a comment, not a key d.
    writeRaw("; note\r\n[s]\r\na=   lead\r\nb=\"  kept  \"\r\nc=x\r\nC=y\r\n;d=z\r\n");
    EXPECT_EQ(ini().GetIniKey("s", "a"), "lead");
    // The quotes are removed with the spaces after the opening one, while the trailing spaces
    // inside them stay.
    EXPECT_EQ(ini().GetIniKey("s", "b"), "kept  ");
    EXPECT_EQ(ini().GetIniKey("s", "c"), "x");
    EXPECT_EQ(ini().GetIniKey("s", "d"), "");
}

TEST_F(IniFileTest, WritesCreateFileAndSectionAndAreSeenByAnotherInstance)
{
    // b exists before a writes, so b's reads must go to the file, not to anything loaded earlier.
    IniFile a = ini(), b = ini();
    a.WriteIniKey("Phrases", "1", QStringLiteral("快点吧"));
    EXPECT_EQ(b.GetIniKey("phrases", "1"), QStringLiteral("快点吧"));
    // The file must hold this exact byte sequence, so the value is stored in encoded form rather
    // than as the QString's text.
    EXPECT_TRUE(readRaw().contains(QByteArray::fromHex("BFECB5E3B0C9")));
    a.WriteIniKey("Phrases", "1", "again");
    a.WriteIniKey("Other", "k", "v");
    EXPECT_EQ(b.GetIniKey("Phrases", "1"), "again");
    EXPECT_EQ(b.GetIniKey("Other", "k"), "v");
}

TEST_F(IniFileTest, DeleteKeyAndSection)
{
    IniFile f = ini();
    f.WriteIniKey("s", "a", "1");
    f.WriteIniKey("s", "b", "2");
    f.WriteIniKey("t", "c", "3");
    f.DelIniKey("s", "a");
    EXPECT_EQ(f.GetIniKey("s", "a"), "");
    EXPECT_EQ(f.GetIniKey("s", "b"), "2");
    f.DelIniSec("s");
    EXPECT_EQ(f.GetIniKey("s", "b"), "");
    EXPECT_EQ(f.GetIniKey("t", "c"), "3");
}

TEST_F(IniFileTest, ManyKeysAtOnceLeaveTheFileAsOneAtATime)
{
    const QByteArray start = "[a]\r\nk=1\r\n[b]\r\nx=2\r\n";
    // An existing key, a new one, a case variant of k and an empty value, run against both an
    // existing section and one the file lacks.
    const QList<std::pair<QString, QString>> keys = {{"k", "9"}, {"new", "v"}, {"K", "10"}, {"z", ""}};
    for (const QString& section : {QStringLiteral("a"), QStringLiteral("fresh")}) {
        writeRaw(start);
        for (const auto& [k, v] : keys)
            ini().WriteIniKey(section, k, v);
        const QByteArray oneByOne = readRaw();
        writeRaw(start);
        ini().WriteIniKeys(section, keys);
        // The batch write must leave a byte-identical file, duplicates and order included.
        EXPECT_EQ(readRaw(), oneByOne) << section.toStdString();
    }
    // After the loop the file holds the fresh-section run, where K=10 overwrote k=9.
    const IniSection a = ini().GetIniSection("FRESH");
    EXPECT_EQ(a.value("k"), "10");
    EXPECT_EQ(a.value("NEW"), "v");
    EXPECT_EQ(a.value("missing"), "");
    EXPECT_EQ(ini().GetIniSection("none").value("k"), "");
}

TEST_F(IniFileTest, SectionReadGivesWhatEachKeyReadGives)
{
    writeRaw("[s]\r\na=   lead\r\nb=\"  kept  \"\r\nc=x\r\nC=y\r\n;d=z\r\nlong=" + QByteArray(1500, 'x') + "\r\n[t]\r\ne=1\r\n");
    const IniSection s = ini().GetIniSection("s");
    for (const char* key : {"a", "b", "c", "d", "e", "long"})
        EXPECT_EQ(s.value(key), ini().GetIniKey("s", key)) << key;
}

TEST_F(IniFileTest, LineBreaksAndZerosInAValueAreWrittenAsSpaces)
{
    // CR, LF and NUL each become one space, giving "a  b=c d"; the = inside the value stays.
    ini().WriteIniKey("s", "k", QString("a\r\nb=c") + QChar(0) + "d");
    ini().WriteIniKey("s", "n\nm", "v");
    EXPECT_EQ(readRaw(), "[s]\r\nk=a  b=c d\r\nn m=v\r\n");
}

TEST(IniFileJoinPath, OneBackslashBetween)
{
    // The first part's trailing backslashes and the second's leading ones collapse to one; an
    // empty first part leaves the second unchanged.
    EXPECT_EQ(IniFile::JoinPath("a\\\\", "\\b"), "a\\b");
    EXPECT_EQ(IniFile::JoinPath("", "\\b"), "\\b");
    IniFile f;
    f.SetIniPath("c:\\x\\", "y.ini");
    EXPECT_EQ(f.INIFileName(), "c:\\x\\y.ini");
}
