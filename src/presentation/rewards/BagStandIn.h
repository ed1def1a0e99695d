#pragma once
// Stand-in for the bag data until its home lands; removed then.
#include <cstdint>
#include <vector>

namespace torvelle::rewards {

struct BagItem {
    int32_t ItemId = 0;
    int32_t Count = 0;
    int16_t GoodsIndex = 0;
};

struct BagStandIn {
    std::vector<BagItem> MyBag{1};
    std::vector<BagItem> BagShow{1};
};

} // namespace torvelle::rewards
