// TTestTree: the suites and tests a runner window lists, in the order the program registered
// them, with each test's check box and the state it reached in the latest run. A suite is
// checked when all of its tests are, unchecked when none is and partly checked otherwise;
// checking or unchecking a suite does the same to all of its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenby {

class TTestTree {
public:
    enum class TCheck { Unchecked, Checked, Partly };
    enum class TState { NotRun, Running, Passed, Failed, Error };

    struct TTest {
        std::u16string Name;
        bool Checked = true;
        TState State = TState::NotRun;
    };
    struct TSuite {
        std::u16string Name;
        std::vector<TTest> Tests;
    };
    struct TIndex {
        std::size_t Suite = 0;
        std::size_t Test = 0;
    };

    // Reads GoogleTest's listing (--gtest_list_tests): "Suite." on a line of its own, then
    // "  Test" for each of its tests; every test starts checked.
    [[nodiscard]] static TTestTree FromListing(std::string_view Listing);

    [[nodiscard]] const std::vector<TSuite>& Suites() const noexcept { return FSuites; }
    [[nodiscard]] const TTest& Test(TIndex Index) const { return FSuites.at(Index.Suite).Tests.at(Index.Test); }
    [[nodiscard]] int32_t TestCount() const noexcept;
    [[nodiscard]] TCheck SuiteCheck(std::size_t Suite) const;
    [[nodiscard]] std::optional<TIndex> Find(std::u16string_view Suite, std::u16string_view Test) const;
    // "Suite.Test", as GoogleTest's filter names it.
    [[nodiscard]] std::u16string FullName(TIndex Index) const;

    void CheckSuite(std::size_t Suite, bool Checked);
    void CheckTest(TIndex Index, bool Checked);
    void SetState(TIndex Index, TState State);

private:
    std::vector<TSuite> FSuites;
};

} // namespace quenby
