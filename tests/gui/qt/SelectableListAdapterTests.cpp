// TGUISelectableList over a real QComboBox: pairs linked to entries by position, lookups by key
// and by shown text, the selection held by the control, pairs that outlive Clear, and an entry
// the control refuses.
#include "gui/qt/SelectableListIntf.h"
#include "runtime/FailureKinds.h"

#include <QComboBox>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <string>

namespace quenby {
namespace {

// Exercises TGUISelectableList from both sides: pairs go in through the IGUISelectableList
// interface, and the QComboBox is asked what it shows and which index is current. A pair belongs
// to the entry at the same position, so the tests compare indexes to see whether the two sides
// stay in step. The selection lives in the control alone; with index -1 each of the three
// selection getters must throw. The later tests strain that link with changed pairs, entries that
// were there before the adapter, and a model that turns rows away. Combo is declared before List,
// so the adapter is released before the control it wraps.
class SelectableListAdapter : public ::testing::Test {
protected:
    void ExpectNothingSelected()
    {
        EXPECT_EQ(Combo.currentIndex(), -1);
        // GetText and GetValue share one signature, so one loop over member pointers covers both.
        // GetSelected returns a pair and is checked separately below.
        for (const auto& Read : {&IGUISelectableList::GetText, &IGUISelectableList::GetValue}) {
            try {
                (void)(List.Get()->*Read)();
                ADD_FAILURE() << "read a selection that is not there";
            } catch (const EArgumentOutOfRangeException& Failure) {
                EXPECT_EQ(Failure.Message(), u"Argument out of range");
            }
        }
        EXPECT_THROW((void)List->GetSelected(), EArgumentOutOfRangeException);
    }

    // Fills positions 0 to 3 in this order; the expected indexes in the tests below count from it.
    void AddOperators()
    {
        List->AddPair(u"+", u"Add");
        List->AddPair(u"-", u"Sub");
        List->AddPair(u"*", u"Mul");
        List->AddPair(u"/", u"Div");
    }

    QComboBox Combo;
    Ref<IGUISelectableList> List = Make<TGUISelectableList>(&Combo);
};

TEST_F(SelectableListAdapter, EmptyListHasNoSelectionAndMissesEveryLookup)
{
    ExpectNothingSelected();
    // A lookup that finds nothing does not throw; it only leaves the control without a selection.
    List->SetText(u"Add");
    ExpectNothingSelected();
    List->SetValue(u"+");
    ExpectNothingSelected();
}

TEST_F(SelectableListAdapter, AddPairShowsTheValueAndSelectsNothing)
{
    List->AddPair(u"+", u"Add");
    ASSERT_EQ(Combo.count(), 1);
    EXPECT_EQ(Combo.itemText(0), QStringLiteral("Add"));
    // A QComboBox makes the first entry put into an empty list current by itself, so AddPair has
    // to undo that.
    ExpectNothingSelected();

    List->SetValue(u"+");
    EXPECT_EQ(List->GetText(), u"Add");
    EXPECT_EQ(List->GetValue(), u"+");
    const Ref<ISSKeyValue> Selected = List->GetSelected();
    EXPECT_EQ(Selected, List->GetSelected()) << "the stored pair itself, not a copy";

    // The miss must drop the selection made above rather than leave the old entry current.
    List->SetValue(u"nothing");
    ExpectNothingSelected();
    List->SetText(u"Add");
    EXPECT_EQ(Combo.currentIndex(), 0);
}

TEST_F(SelectableListAdapter, AddPairKeepsAnExistingSelection)
{
    AddOperators();
    List->SetValue(u"-");
    List->AddPair(u"%", u"Mod");
    EXPECT_EQ(Combo.currentIndex(), 1);
    EXPECT_EQ(Combo.count(), 5);
}

struct TLookupCase {
    const char* Name;
    bool ByKey; // SetValue looks up keys, SetText shown values
    std::u16string Text;
    int Expected;
};

class SelectableListLookups : public SelectableListAdapter, public ::testing::WithParamInterface<TLookupCase> {};

TEST_P(SelectableListLookups, SelectTheFirstExactMatch)
{
    AddOperators();
    // Repeats the key of position 0 at position 4, with a different shown text.
    List->AddPair(u"+", u"Plus");
    List->SetValue(u"*"); // a miss must clear an earlier selection
    const TLookupCase& Case = GetParam();
    if (Case.ByKey) {
        List->SetValue(Case.Text);
    } else {
        List->SetText(Case.Text);
    }
    EXPECT_EQ(Combo.currentIndex(), Case.Expected);
}

// With "+" at positions 0 and 4, the key lookup stops at 0, while the text "Plus" reaches 4. The
// rows expecting -1 also prove that the earlier selection of "*" at index 2 was cleared.
INSTANTIATE_TEST_SUITE_P(Texts, SelectableListLookups,
                         ::testing::Values(TLookupCase{"KeyOfLastPair", true, u"/", 3},
                                           TLookupCase{"ShownTextOfLastOperator", false, u"Div", 3},
                                           TLookupCase{"DuplicateKeyFindsTheEarlier", true, u"+", 0},
                                           TLookupCase{"ShownTextOfDuplicate", false, u"Plus", 4},
                                           TLookupCase{"ShownTextIsNoKey", true, u"Add", -1},
                                           TLookupCase{"KeyIsNoShownText", false, u"+", -1},
                                           TLookupCase{"CaseSensitive", false, u"add", -1},
                                           TLookupCase{"NoTrimming", false, u"Add ", -1},
                                           TLookupCase{"EmptyKey", true, u"", -1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SelectableListAdapter, ClearEmptiesBothSidesWhilePairsHandedOutLiveOn)
{
    // Taken as a baseline, because the count covers the whole process and not just this list.
    const int32_t PairsBefore = TLiveObjects::Live(typeid(TSSKeyValue));
    AddOperators();
    List->SetValue(u"+");
    const Ref<ISSKeyValue> Kept = List->GetSelected();
    List->Clear();
    EXPECT_EQ(Combo.count(), 0);
    ExpectNothingSelected();
    EXPECT_EQ(Kept->GetKey(), u"+");
    EXPECT_EQ(Kept->GetValue(), u"Add");
    // Four pairs were made and the list let go of all of them; the reference in Kept holds one
    // alive, hence plus 1.
    EXPECT_EQ(TLiveObjects::Live(typeid(TSSKeyValue)), PairsBefore + 1) << "only the kept pair is left";
}

TEST_F(SelectableListAdapter, LooksUpAPairsCurrentKeyAndValueWhileTheEntryKeepsItsText)
{
    AddOperators();
    List->SetValue(u"+");
    const Ref<ISSKeyValue> Pair = List->GetSelected();
    // Changes the stored pair directly, without the list being told, so a lookup has to read the
    // pair's key anew each time.
    Pair->SetKey(u"%");
    // Moves the selection away first; otherwise index 0 would already be current and the next
    // lookup would prove nothing.
    List->SetValue(u"-");
    List->SetValue(u"%");
    EXPECT_EQ(Combo.currentIndex(), 0);
    Pair->SetValue(u"Percent");
    // The text comes from the pair, not from the control, whose entry still reads "Add" at the end
    // of this test.
    EXPECT_EQ(List->GetText(), u"Percent");
    List->SetText(u"Sub");
    List->SetText(u"Percent");
    EXPECT_EQ(Combo.currentIndex(), 0);
    EXPECT_EQ(Combo.itemText(0), QStringLiteral("Add"));
}

TEST(SelectableListOverFilledControl, LinksPairsToEntriesByPosition)
{
    QComboBox Combo;
    Combo.addItems({QStringLiteral("old one"), QStringLiteral("old two")});
    const Ref<IGUISelectableList> List = Make<TGUISelectableList>(&Combo);
    EXPECT_EQ(Combo.count(), 2) << "the adapter leaves existing entries alone";
    // The new entry lands at index 2, but its pair is the first one stored and so takes position
    // 0.
    List->AddPair(u"+", u"Add");
    ASSERT_EQ(Combo.count(), 3);
    Combo.setCurrentIndex(0);
    // Entry 0 shows "old one" and still yields the "+" pair, because only the position counts.
    EXPECT_EQ(List->GetSelected()->GetKey(), u"+");
    // Entries two and three have no pair: the first position past the pairs fails as well.
    for (const int Index : {1, 2}) {
        Combo.setCurrentIndex(Index);
        EXPECT_THROW((void)List->GetSelected(), EArgumentOutOfRangeException) << Index;
    }
}

// A list model that can be told to refuse new rows, as a model with a limit would.
class TRefusingModel final : public QStringListModel {
public:
    // QComboBox inserts into a model of this kind through insertRows; when that returns false, no
    // entry is added and the count stays the same.
    bool insertRows(int Row, int Count, const QModelIndex& Parent) override
    {
        return !FRefusing && QStringListModel::insertRows(Row, Count, Parent);
    }

    bool FRefusing = false;
};

TEST(SelectableListOverRefusingControl, RaisesAndKeepsPairsAndEntriesInStep)
{
    // Declared before Combo because setModel does not take ownership; the model has to outlive the
    // control using it.
    TRefusingModel Model;
    QComboBox Combo;
    Combo.setModel(&Model);
    const Ref<IGUISelectableList> List = Make<TGUISelectableList>(&Combo);
    List->AddPair(u"+", u"Add");
    Model.FRefusing = true;
    try {
        List->AddPair(u"-", u"Sub");
        ADD_FAILURE() << "a refused entry raises";
    } catch (const Exception& Failure) {
        EXPECT_EQ(Failure.Message(), u"The list cannot take another entry");
    }
    Model.FRefusing = false;
    // Shows that the refused pair left no gap: had "-" been kept, "*" would be pair 2 while its
    // entry is at index 1.
    List->AddPair(u"*", u"Mul");
    ASSERT_EQ(Combo.count(), 2);
    List->SetValue(u"*");
    EXPECT_EQ(Combo.currentIndex(), 1);
    EXPECT_EQ(List->GetText(), u"Mul");
    List->SetValue(u"-");
    EXPECT_EQ(Combo.currentIndex(), -1) << "the refused pair was not kept";
}

} // namespace
} // namespace quenby
