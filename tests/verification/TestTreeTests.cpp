// The runner windows' tree of tests: read from GoogleTest's listing, with check boxes that a
// suite and its tests keep in step.
#include "verification/RunnerModel/TestTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenby {
namespace {

// Suites and tests as "Suite" and "  Test" lines.
std::vector<std::u16string> Lines(const TTestTree& Tree)
{
    // Turns listings into trees and compares them as flat lines of text, then checks how check
    // marks and lookups behave on a small fixed tree. Lines walks the suites in the tree's own
    // order, so a comparison covers names, nesting and order at once. The check box tests change
    // the tree step by step, and each expectation builds on the calls before it; the fixture gives
    // every test a new tree.
    std::vector<std::u16string> Lines;
    for (const TTestTree::TSuite& Suite : Tree.Suites()) {
        Lines.push_back(Suite.Name);
        for (const TTestTree::TTest& Test : Suite.Tests) {
            Lines.push_back(u"  " + Test.Name);
        }
    }
    return Lines;
}

struct TListingCase {
    const char* Name;
    const char* Listing;
    std::vector<std::u16string> Expected;
};

class TestTreeListing : public testing::TestWithParam<TListingCase> {};

TEST_P(TestTreeListing, ReadsSuitesAndTestsInOrder)
{
    const TTestTree Tree = TTestTree::FromListing(GetParam().Listing);
    EXPECT_EQ(GetParam().Expected, Lines(Tree));
    for (const TTestTree::TSuite& Suite : Tree.Suites()) {
        for (const TTestTree::TTest& Listed : Suite.Tests) {
            // A new tree has everything ticked and nothing run, whatever the listing looked like.
            EXPECT_TRUE(Listed.Checked);
            EXPECT_EQ(TTestTree::TState::NotRun, Listed.State);
        }
    }
}

// "Second" stands before "First" to show that nothing is sorted. The parameterised row must lose
// the remark after the name, and the row with other output must drop a test that has no suite
// before it as well as a line that is neither suite nor test.
INSTANTIATE_TEST_SUITE_P(
    Listings, TestTreeListing,
    testing::Values(
        TListingCase{
            "TwoSuites", "B.\n  Second\n  First\nA.\n  Only\n", {u"B", u"  Second", u"  First", u"A", u"  Only"}},
        TListingCase{"WindowsLineEnds", "Suite.\r\n  Test\r\n", {u"Suite", u"  Test"}},
        TListingCase{"NoNewlineAtTheEnd", "Suite.\n  Test", {u"Suite", u"  Test"}},
        TListingCase{"Parameterised",
                     "Events/RoundTrip.\n  Parses/0  # GetParam() = 4-byte object <00>\n",
                     {u"Events/RoundTrip", u"  Parses/0"}},
        TListingCase{"OtherOutputIgnored", "  Orphan\nwarning: something\nSuite.\n  Test\n\n", {u"Suite", u"  Test"}},
        TListingCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<TListingCase>& Info) { return Info.param.Name; });

class TestTreeChecks : public testing::Test {
protected:
    // Indexes are suite first, then test, both from zero: {0, 1} is A.Two and {1, 0} is B.Three.
    TTestTree Tree = TTestTree::FromListing("A.\n  One\n  Two\nB.\n  Three\n");
};

TEST_F(TestTreeChecks, ASuiteFollowsItsTests)
{
    EXPECT_EQ(TTestTree::TCheck::Checked, Tree.SuiteCheck(0));
    // One of A's two tests is now off, so the suite is Partly checked; switching off the other one
    // makes it Unchecked. B must not change along with it.
    Tree.CheckTest({0, 1}, false);
    EXPECT_EQ(TTestTree::TCheck::Partly, Tree.SuiteCheck(0));
    Tree.CheckTest({0, 0}, false);
    EXPECT_EQ(TTestTree::TCheck::Unchecked, Tree.SuiteCheck(0));
    EXPECT_EQ(TTestTree::TCheck::Checked, Tree.SuiteCheck(1));
}

TEST_F(TestTreeChecks, TestsFollowTheirSuite)
{
    // Starts from a mixed suite, so that CheckSuite has to switch one test on and leave the other
    // on.
    Tree.CheckTest({0, 1}, false);
    Tree.CheckSuite(0, true);
    EXPECT_TRUE(Tree.Test({0, 0}).Checked);
    EXPECT_TRUE(Tree.Test({0, 1}).Checked);
    Tree.CheckSuite(0, false);
    EXPECT_FALSE(Tree.Test({0, 0}).Checked);
    EXPECT_FALSE(Tree.Test({0, 1}).Checked);
    EXPECT_TRUE(Tree.Test({1, 0}).Checked);
}

TEST_F(TestTreeChecks, FindsTestsByFullName)
{
    const std::optional<TTestTree::TIndex> Found = Tree.Find(u"B", u"Three");
    ASSERT_TRUE(Found);
    EXPECT_EQ(1U, Found->Suite);
    EXPECT_EQ(0U, Found->Test);
    EXPECT_EQ(u"B.Three", Tree.FullName(*Found));
    // Three exists but not in A, and One exists but there is no suite C: both parts of the name
    // have to match.
    EXPECT_FALSE(Tree.Find(u"A", u"Three"));
    EXPECT_FALSE(Tree.Find(u"C", u"One"));
    EXPECT_EQ(3, Tree.TestCount());
}

} // namespace
} // namespace quenby
