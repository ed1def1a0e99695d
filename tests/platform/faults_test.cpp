// Contained faults: each is logged under the category of the layer that
// contained it and counted; the categories are quiet unless the logging
// rules turn them on; the test world holds every undeclared fault against
// the test.
#include "app/LogCategory.h"
#include "client/LogCategory.h"
#include "connection/LogCategory.h"
#include "platform/Faults.h"
#include "support/ExpectFaults.h"
#include "table/LogCategory.h"
#include "wire/LogCategory.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QList>

namespace torvelle::testing {
namespace {

// One message captured by keep: its severity, the name of the category it was logged under, and
// its text; the report test checks all three.
struct Logged {
    QtMsgType type;
    QString category;
    QString text;
};

// Global and shared by keep and the tests, so it outlives each test and must be cleared before
// each capture.
QList<Logged> logged;

// Installed in place of Qt's message handler, so messages are appended to logged rather than
// printed; the category arrives as a C string and is read as Latin-1.
void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    logged.append({type, QString::fromLatin1(context.category), text});
}

TEST(ContainedFaults, EveryLayerHasACategoryThatIsQuietByDefault)
{
    // Each layer's category paired with the exact name that categoryName must return.
    const std::pair<const QLoggingCategory*, const char*> layers[] = {
        {&lcPlatform(), "torvelle.platform"}, {&lcWire(), "torvelle.wire"},
        {&lcSession(), "torvelle.session"},   {&lcTable(), "torvelle.table"},
        {&lcPresentation(), "torvelle.presentation"}, {&lcApp(), "torvelle.app"}};
    for (const auto& [category, name] : layers) {
        EXPECT_STREQ(category->categoryName(), name);
        // Quietness is checked only when no logging rules come from the environment, since such
        // rules can turn warnings on; the names are checked either way.
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) {
            EXPECT_FALSE(category->isWarningEnabled()) << name;
            EXPECT_TRUE(category->isCriticalEnabled()) << name;
        }
    }
}

TEST(ContainedFaults, AReportIsLoggedUnderItsLayerAndCounted)
{
    // Turns every torvelle category on so that the warning from reportFault reaches keep; the
    // rules are reset to empty afterwards so later tests see the defaults.
    QLoggingCategory::setFilterRules(QStringLiteral("torvelle.*=true"));
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    // ContainedFaults is a running total that other tests also raise, so the check is relative to
    // this reading.
    const long before = ContainedFaults();
    {
        // Declares the one fault this scope reports; the declared count is checked by the end of
        // the block.
        test::ExpectFaults expect(1);
        reportFault({lcTable(), QStringLiteral("message 7")}, QStringLiteral("slot out of range"));
    }
    // The handler is restored before any assertion, because ASSERT_EQ returns early and would
    // otherwise leave keep installed.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(ContainedFaults(), before + 1);
    // The category name, the context label and the text join as "category label: text".
    EXPECT_EQ(LastFault(), QStringLiteral("torvelle.table message 7: slot out of range"));
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged[0].type, QtWarningMsg);
    EXPECT_EQ(logged[0].category, QStringLiteral("torvelle.table"));
    EXPECT_TRUE(logged[0].text.contains(QStringLiteral("message 7"))) << logged[0].text.toStdString();
    EXPECT_TRUE(logged[0].text.contains(QStringLiteral("slot out of range"))) << logged[0].text.toStdString();
}

TEST(ContainedFaults, ADeclaredCountThatDiffersFails)
{
    // Passes only if the block raises a non-fatal failure whose message contains the given text,
    // so declaring 2 faults and reporting 1 must fail with the fault's label and text.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ExpectFaults expect(2);
            reportFault({lcApp(), QStringLiteral("tick: countdowns")}, QStringLiteral("no element 3"));
        },
        "tick: countdowns: no element 3");
}

} // namespace
} // namespace torvelle::testing
