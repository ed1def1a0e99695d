/*
 * These tests run QtMessageBoxes headless. Each box is written as one line on standard error and
 * answered with the affirmative button. captureStderr swaps file descriptor 2 for a temporary file
 * to read those lines.
 */
#include "qt/QtMessageBoxes.h"

#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

using namespace torvelle;

namespace {
// Runs fn with standard error going to a file; returns what was written.
template <class Fn>
QByteArray captureStderr(Fn fn)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    // The flushes on either side of the swap keep earlier output out of the file and make sure
    // fn's output lands in it.
    std::fflush(stderr);
    int saved = dup(2);
    dup2(file.handle(), 2);
    fn();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QFile read(file.fileName());
    read.open(QIODevice::ReadOnly);
    return read.readAll();
}
} // namespace

TEST(QtMessageBoxes, WritesOneStderrLineAndConfirmsOffscreen)
{
    QtMessageBoxes boxes;
    ASSERT_TRUE(QtMessageBoxes::headless());
    int ok = 0, yes = 0;
    QByteArray err = captureStderr([&] {
        ok = boxes.show(QString::fromUtf8("尊敬的用户，\r\n感谢！"), MessageBoxes::Information,
                        QString::fromUtf8("警告"));
        yes = boxes.show("quit?", int(MessageBoxes::YesNo) | MessageBoxes::Question);
    });
    EXPECT_EQ(ok, MessageBoxes::Ok);
    EXPECT_EQ(yes, MessageBoxes::Yes);
    // The CR LF inside the text becomes a space. With no title given, "torvelle" appears where the
    // title would be.
    EXPECT_EQ(QString::fromUtf8(err),
              QString::fromUtf8("torvelle: 警告: 尊敬的用户， 感谢！\ntorvelle: torvelle: quit?\n"));
}
