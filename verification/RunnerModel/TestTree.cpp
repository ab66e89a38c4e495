/*
 * Builds the tree of suites and tests from GoogleTest's listing and answers questions about it. A
 * test is addressed by its suite's position and its own position within that suite, so an index
 * holds only for the tree it came from. Accesses by index go through at(), which throws
 * std::out_of_range for a position that does not exist.
 */
#include "TestTree.h"

#include "runtime/Utf.h"

#include <algorithm>

namespace quenby {

TTestTree TTestTree::FromListing(std::string_view Listing)
{
    TTestTree Tree;
    while (!Listing.empty()) {
        // A last line without a newline ends at the end of the text; the second min keeps
        // remove_prefix within bounds there.
        const std::size_t End = std::min(Listing.find('\n'), Listing.size());
        std::string_view Line = Listing.substr(0, End);
        Listing.remove_prefix(std::min(End + 1, Listing.size()));
        // A Windows child's standard output ends its lines with CR LF.
        if (!Line.empty() && Line.back() == '\r') {
            Line.remove_suffix(1);
        }
        // A suite stands unindented with a closing dot, as in "TestICalculatorService."; its tests
        // follow, indented by two spaces. Other lines, such as a message before the first suite,
        // are passed over.
        if (!Line.empty() && Line.back() == '.' && Line.front() != ' ') {
            Line.remove_suffix(1);
            Tree.FSuites.push_back({FromUtf8(Line), {}});
        } else if (!Tree.FSuites.empty() && Line.starts_with("  ")) {
            // A parameterised test's line goes on with "  # GetParam() = ...".
            Line =
                Line.substr(2, Line.find('#') == std::string_view::npos ? std::string_view::npos : Line.find('#') - 2);
            // From "  Adds/0  # GetParam() = 3" the cut leaves "Adds/0  "; trimming gives
            // "Adds/0", the name that Find compares exactly.
            while (!Line.empty() && Line.back() == ' ') {
                Line.remove_suffix(1);
            }
            Tree.FSuites.back().Tests.push_back({FromUtf8(Line)});
        }
    }
    return Tree;
}

int32_t TTestTree::TestCount() const noexcept
{
    std::size_t Count = 0;
    for (const TSuite& Suite : FSuites) {
        Count += Suite.Tests.size();
    }
    return static_cast<int32_t>(Count);
}

// A suite without tests counts as Unchecked, because zero is tested first; 2 checked tests of 3
// give Partly.
TTestTree::TCheck TTestTree::SuiteCheck(std::size_t Suite) const
{
    const std::vector<TTest>& Tests = FSuites.at(Suite).Tests;
    const auto Checked = std::count_if(Tests.begin(), Tests.end(), [](const TTest& Test) { return Test.Checked; });
    if (Checked == 0) {
        return TCheck::Unchecked;
    }
    return static_cast<std::size_t>(Checked) == Tests.size() ? TCheck::Checked : TCheck::Partly;
}

std::optional<TTestTree::TIndex> TTestTree::Find(std::u16string_view Suite, std::u16string_view Test) const
{
    for (std::size_t S = 0; S < FSuites.size(); ++S) {
        if (FSuites[S].Name != Suite) {
            continue;
        }
        for (std::size_t T = 0; T < FSuites[S].Tests.size(); ++T) {
            if (FSuites[S].Tests[T].Name == Test) {
                return TIndex{S, T};
            }
        }
    }
    return std::nullopt;
}

// Joined with a dot, the form GoogleTest's filter expects.
std::u16string TTestTree::FullName(TIndex Index) const
{
    return FSuites.at(Index.Suite).Name + u'.' + Test(Index).Name;
}

void TTestTree::CheckSuite(std::size_t Suite, bool Checked)
{
    for (TTest& Each : FSuites.at(Suite).Tests) {
        Each.Checked = Checked;
    }
}

void TTestTree::CheckTest(TIndex Index, bool Checked)
{
    FSuites.at(Index.Suite).Tests.at(Index.Test).Checked = Checked;
}

void TTestTree::SetState(TIndex Index, TState State) { FSuites.at(Index.Suite).Tests.at(Index.Test).State = State; }

} // namespace quenby
