#pragma once
// The sides a watch is built on (what the system says about files, file_events.h and
// folder_events.h), for the tests that run a watch with each side in turn.

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace katalog::testing {

template <typename Events>
struct WatchSide {
    const char* name;
    std::unique_ptr<Events> (*make)();
    // Whether a write in place is seen, or only names that come and go (watcher_folder_events.h).
    bool sees_writes_in_place = true;
};

template <typename Events>
void PrintTo(const WatchSide<Events>& side, std::ostream* out) {
    *out << side.name;
}

// The side of a test's parameter: the side alone, or the side and a case of the test.
template <typename Events>
const WatchSide<Events>& SideOf(const WatchSide<Events>& side) {
    return side;
}
template <typename Events, typename Case>
const WatchSide<Events>& SideOf(const std::tuple<WatchSide<Events>, Case>& param) {
    return std::get<0>(param);
}

// The test names: the side's, or the side's and the case's.
template <typename Events>
std::string SideName(const ::testing::TestParamInfo<WatchSide<Events>>& info) {
    return info.param.name;
}
template <typename Param>
std::string SideAndCaseName(const ::testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

}  // namespace katalog::testing
