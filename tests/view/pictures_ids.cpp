// The picture-id tables at both screen scales.
#include "view/Pictures.h"

#include <gtest/gtest.h>

namespace torvelle::view {
namespace {

// Copies a fixed-size id table into a vector, so that gtest can compare it with an expected list
// and print both lists on a mismatch.
template <std::size_t N>
std::vector<QString> asList(const std::array<QString, N>& a)
{
    return {a.begin(), a.end()};
}

// Builds the decimal ids from first to last inclusive. For example, run(101, 103) gives "101",
// "102", "103", and a first greater than last gives an empty list.
std::vector<QString> run(int first, int last)
{
    std::vector<QString> out;
    for (int id = first; id <= last; ++id)
        out.push_back(QString::number(id));
    return out;
}

TEST(PictureIds, ButtonBarUsesTheSmallSetBelowFullScale)
{
    PictureIds large, small;
    InitResIds(large, 1.0);
    InitResIds(small, 0.78125);
    // At full scale the twenty bar entries are 101 to 120. Below full scale the first two keep 101
    // and 102, and the other eighteen become 381 to 398.
    EXPECT_EQ(asList(large.AnNiuResId), run(101, 120));
    std::vector<QString> expected = {"101", "102"};
    for (const QString& id : run(381, 398))
        expected.push_back(id);
    EXPECT_EQ(asList(small.AnNiuResId), expected);
}

TEST(PictureIds, EntriesHoldTheirIds)
{
    PictureIds ids;
    InitResIds(ids, 0.78125);
    // got is a reference into the table, so each check reads the value that InitResIds wrote
    // there.
    struct Case { const QString& got; const char* want; };
    const Case cases[] = {
        {ids.MJResId[0], "201"},        {ids.MJResId[7], "208"},
        {ids.MJResId[144], "345"},      {ids.MJResId[179], "380"},
        {ids.OperationResId[0], "141"}, {ids.OperationResId[3], "144"},
        {ids.OperationResId[17], "158"},
        {ids.SZResId[0], "161"},        {ids.SZResId[15], "176"},
        {ids.SpeakResId[5], "945"},     {ids.SpeakResId[9], "949"},
        {ids.TouResId[0], "191"},       {ids.TouResId[9], "200"},
        {ids.TouResId[10], "401"},      {ids.TouResId[19], "410"},
        {ids.VosSetResId[4], "134"},    {ids.VosSetResId[7], "137"},
        {ids.TsSpeakResId[0], "411"},   {ids.TsSpeakResId[4], "415"},
        {ids.SeziResId[0], "416"},      {ids.SeziResId[5], "421"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.want));
}

TEST(PictureIds, TileEntriesFollowViewSuitAndRank)
{
    PictureIds ids;
    InitResIds(ids, 1.0);
    for (int view = 0; view < 5; ++view)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 9; ++rank) {
                // Each view holds 36 entries: nine ranks in each of four suits. For example, view
                // 1, suit 2, rank 3 is entry 36 + 18 + 2 = 56, whose expected id is 257.
                const int entry = 36 * view + 9 * suit + rank - 1;
                ASSERT_EQ(ids.MJResId[entry].toInt(), 201 + entry) << entry;
            }
}

} // namespace
} // namespace torvelle::view
