/*
 * Parses the --bag option into items and turns the bag into frames: the whole list after login,
 * the first item's growth after each hand, and single changes from set. The option helpers
 * register --bag and --goods-dir and pass their values to the Bag and the AdServer.
 */
#include "Bag.h"

#include "AdServer.h"

#include "wire/ServerMessages.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdio>

namespace tableserver {

namespace {

const QString BagOptionName = QStringLiteral("bag");
const QString GoodsDirOptionName = QStringLiteral("goods-dir");

std::optional<Bag::Item> parseItem(const QString& text)
{
    // Exactly one colon is allowed, and spaces around each number are trimmed, so " 9 : 2 " is
    // item 9 with count 2.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool idOk = false, countOk = false;
    const uint id = parts[0].trimmed().toUInt(&idOk);
    // Read as 64-bit, so counts beyond INT_MAX are rejected instead of wrapping.
    const qlonglong count = parts[1].trimmed().toLongLong(&countOk);
    if (!idOk || !countOk || id < 1 || id > 0xFFFF || count < 0 || count > INT_MAX)
        return std::nullopt;
    return Bag::Item{int(id), int(count)};
}

} // namespace

std::optional<Bag> Bag::parse(const QString& spec)
{
    Bag bag;
    // One bad part fails the whole list, and an empty spec or a trailing comma gives an empty part
    // that fails. Repeated ids are kept as separate items.
    for (const QString& part : spec.split(QLatin1Char(','))) {
        const auto item = parseItem(part);
        if (!item)
            return std::nullopt;
        bag.items.push_back(*item);
    }
    if (bag.items.size() > std::size_t(torvelle::wire::BagList::MaxEntries))
        return std::nullopt;
    return bag;
}

std::optional<Frame> Bag::afterLogin() const
{
    if (items.empty())
        return std::nullopt;
    torvelle::wire::BagList list;
    for (const Item& i : items)
        list.entries.push_back({i.id, i.count});
    return torvelle::wire::EncodeBagList(list);
}

std::optional<Frame> Bag::afterHand()
{
    if (items.empty())
        return std::nullopt;
    Item& first = items.front();
    // Saturates at INT_MAX; the change frame names only the first item.
    if (first.count < INT_MAX)
        ++first.count;
    return torvelle::wire::EncodeBagChange({{first.id, first.count}});
}

int Bag::count(int id) const
{
    // With repeated ids the first match wins, here and in set.
    for (const Item& i : items)
        if (i.id == id)
            return i.count;
    return 0;
}

Frame Bag::set(int id, int count)
{
    const auto held = std::find_if(items.begin(), items.end(), [id](const Item& i) { return i.id == id; });
    // A zero or negative count removes the item. For an item that is not held nothing changes, but
    // the change frame is still sent with the count as given.
    if (held == items.end() && count > 0)
        items.push_back({id, count});
    else if (held != items.end() && count > 0)
        held->count = count;
    else if (held != items.end())
        items.erase(held);
    return torvelle::wire::EncodeBagChange({{id, count}});
}

void addBagOption(QCommandLineParser& parser)
{
    parser.addOption({BagOptionName,
                      "The player's bag, item id ':' count, comma-separated (item 3: cigarettes); sent after "
                      "the login, its first item grows by one after each hand.",
                      "ID:COUNT,..."});
    parser.addOption({GoodsDirOptionName, "Serve the goods pictures of this folder as /g/<name> (with --ad-port).",
                      "DIR"});
}

void readGoodsDirOption(const QCommandLineParser& parser, AdServer& ads)
{
    ads.setGoodsDir(parser.value(GoodsDirOptionName));
}

bool readBagOption(const QCommandLineParser& parser, Bag& bag)
{
    // An unset option leaves the bag as it was and is not an error.
    if (!parser.isSet(BagOptionName))
        return true;
    const auto parsed = Bag::parse(parser.value(BagOptionName));
    if (!parsed) {
        std::fprintf(stderr, "table-server: bad --bag %s\n", qPrintable(parser.value(BagOptionName)));
        return false;
    }
    bag = *parsed;
    return true;
}

} // namespace tableserver
