// The two widget adapters over real Win32 controls: TGUIEdit over an EDIT control (text in and
// out with every code unit, the number readers and their messages, read-only and visibility)
// and TGUISelectableList over a drop-down COMBOBOX (pairs linked to entries by position, lookups
// by key and by shown text, the selection held by the control, an entry the control refuses).
#include "tests/support/win32/Controls.h"
#include "tests/support/win32/TestHandles.h"

#include "gui/win32/EditIntf.h"
#include "gui/win32/SelectableListIntf.h"
#include "runtime/FailureKinds.h"
#include "runtime/FormatSettings.h"

#include <commctrl.h>

#include <string>

namespace quenby {
namespace {

// A hidden window with one control of Class in it.
class TControlHost {
public:
    // The control is a child, so it needs a live parent window; FParent is declared first and
    // therefore created before FControl uses it.
    TControlHost(const wchar_t* Class, DWORD Style)
        : FParent(
              CreateWindowExW(0, L"Static", L"", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr)),
          FControl(CreateWindowExW(0, Class, L"", WS_CHILD | WS_VISIBLE | Style, 0, 0, 100, 120, FParent.get(), nullptr,
                                   nullptr, nullptr))
    {}
    [[nodiscard]] HWND Get() const { return FControl; }

private:
    test::TWindowHandle FParent;
    // A plain handle is enough, since Windows destroys child windows together with their parent.
    HWND FControl;
};

class EditAdapter : public ::testing::Test {
protected:
    // Restores the global settings in the destructor, so that a test which changes the separator
    // need not clean up, even when it fails halfway.
    ~EditAdapter() override { FormatSettings() = SavedSettings; }

    const TFormatSettings SavedSettings = FormatSettings();
    // With ES_AUTOHSCROLL a single-line EDIT scrolls instead of limiting typed text to what fits
    // its width.
    TControlHost Edit{L"Edit", ES_AUTOHSCROLL};
    Ref<IGUIEdit> Adapter = Make<TGUIEdit>(Edit.Get());
};

TEST_F(EditAdapter, PassesTextThroughWithEveryCodeUnit)
{
    // Blanks at both ends would reveal trimming. 0xD83D with 0xDE00 is a valid surrogate pair, the
    // 0xDC00 after it stands alone, and U+FEFF is a byte order mark that a conversion might
    // swallow.
    const std::u16string Text{u' ', u'\u00e9', char16_t(0xD83D), char16_t(0xDE00), char16_t(0xDC00), u'\uFEFF', u' '};
    Adapter->SetText(Text);
    EXPECT_EQ(test::Text(Edit.Get()), Text);
    // Now the other direction: the control is changed without the adapter, which must read the
    // current text and not the one it last set.
    test::Type(Edit.Get(), u"typed");
    EXPECT_EQ(Adapter->GetText(), u"typed");
}

TEST_F(EditAdapter, ChangesNothingOnTheControlItWraps)
{
    ShowWindow(Edit.Get(), SW_HIDE);
    test::Type(Edit.Get(), u"as it was");
    // The fixture's adapter already exists, so a second one is made after hiding and filling the
    // control; only then would a constructor that resets something show up.
    const Ref<IGUIEdit> Another = Make<TGUIEdit>(Edit.Get());
    EXPECT_FALSE(test::Shown(Edit.Get()));
    EXPECT_EQ(GetWindowLongW(Edit.Get(), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_EQ(test::Text(Edit.Get()), u"as it was");
}

TEST_F(EditAdapter, SetsReadOnlyAndVisibilityAndTextStillChanges)
{
    Adapter->SetReadOnly(true);
    // The control keeps its read-only state as a style bit, so the test reads it from the window
    // itself.
    EXPECT_NE(GetWindowLongW(Edit.Get(), GWL_STYLE) & ES_READONLY, 0);
    Adapter->SetText(u"still");
    EXPECT_EQ(Adapter->GetText(), u"still");
    Adapter->SetReadOnly(false);
    EXPECT_EQ(GetWindowLongW(Edit.Get(), GWL_STYLE) & ES_READONLY, 0);
    Adapter->SetVisible(false);
    EXPECT_FALSE(test::Shown(Edit.Get()));
    Adapter->SetVisible(true);
    EXPECT_TRUE(test::Shown(Edit.Get()));
}

TEST_F(EditAdapter, ReadsWholeNumbersOrSaysWhyNot)
{
    Adapter->SetTextAsinteger(-5);
    EXPECT_EQ(Adapter->GetText(), u"-5");
    EXPECT_EQ(Adapter->GetAsInteger(), -5);
    EXPECT_EQ(Adapter->GetTextAsInteger(), -5);
    // Eight hex digits fill all 32 bits, which as a signed number is -1.
    Adapter->SetText(u"$FFFFFFFF");
    EXPECT_EQ(Adapter->GetAsInteger(), -1);
    Adapter->SetText(u"12 ");
    try {
        (void)Adapter->GetAsInteger();
        ADD_FAILURE() << "a trailing blank was read";
    } catch (const Exception& Failure) {
        // The blank stays inside the quotation marks: the message repeats the text untrimmed.
        EXPECT_EQ(Failure.Message(), u"\"12 \" is not a valid integer");
    }
    try {
        (void)Adapter->GetTextAsInteger();
        ADD_FAILURE() << "a trailing blank was read";
    } catch (const EConvertError& Failure) {
        EXPECT_EQ(Failure.Message(), u"''12 '' is not a valid integer value");
    }
}

TEST_F(EditAdapter, ReadsDecimalsWithTheUsersSeparator)
{
    // Set only after the fixture has saved the settings, so its destructor can put the old
    // separator back.
    FormatSettings().DecimalSeparator = u',';
    // Blanks on both sides are accepted for floats, while the integer readers refuse one at the
    // end.
    Adapter->SetText(u" 1,5 ");
    EXPECT_EQ(Adapter->GetAsFloat(), 1.5L);
    EXPECT_EQ(Adapter->GetTextAsFloat(), 1.5L);
    Adapter->SetText(u"1.5");
    try {
        (void)Adapter->GetAsFloat();
        ADD_FAILURE() << "a full stop was read where the separator is a comma";
    } catch (const Exception& Failure) {
        EXPECT_EQ(Failure.Message(), u"\"1.5\" is not a valid float");
    }
    try {
        (void)Adapter->GetTextAsFloat();
        ADD_FAILURE() << "a full stop was read where the separator is a comma";
    } catch (const Exception& Failure) {
        EXPECT_EQ(Failure.Message(), u"\"1.5\" is not a valid float number");
    }
}

class SelectableListAdapter : public ::testing::Test {
protected:
    // CB_GETCURSEL answers CB_ERR, which is -1, when no entry is selected.
    LRESULT Selected() const { return SendMessageW(Combo.Get(), CB_GETCURSEL, 0, 0); }

    void ExpectNothingSelected() const
    {
        EXPECT_EQ(Selected(), CB_ERR);
        EXPECT_THROW((void)List->GetSelected(), EArgumentOutOfRangeException);
        EXPECT_THROW((void)List->GetText(), EArgumentOutOfRangeException);
        EXPECT_THROW((void)List->GetValue(), EArgumentOutOfRangeException);
    }

    // Can be const because AddPair acts on the list behind the reference, not on the fixture. The
    // four pairs take positions 0 to 3.
    void AddOperators() const
    {
        List->AddPair(u"+", u"Add");
        List->AddPair(u"-", u"Sub");
        List->AddPair(u"*", u"Mul");
        List->AddPair(u"/", u"Div");
    }

    // Without CBS_SORT, CB_ADDSTRING appends at the end; a sorted list would reorder the entries
    // and break the link by position.
    TControlHost Combo{L"ComboBox", CBS_DROPDOWNLIST};
    Ref<IGUISelectableList> List = Make<TGUISelectableList>(Combo.Get());
};

TEST_F(SelectableListAdapter, EmptyListHasNoSelectionAndMissesEveryLookup)
{
    ExpectNothingSelected();
    List->SetText(u"Add");
    List->SetValue(u"+");
    ExpectNothingSelected();
    // EXPECT_THROW checks only the type, so the call is repeated to read the message. That it
    // throws at all was established just above.
    try {
        (void)List->GetSelected();
    } catch (const EArgumentOutOfRangeException& Failure) {
        EXPECT_EQ(Failure.Message(), u"Argument out of range");
    }
}

TEST_F(SelectableListAdapter, AddPairShowsTheValueInOrderAndKeepsTheSelection)
{
    AddOperators();
    ASSERT_EQ(SendMessageW(Combo.Get(), CB_GETCOUNT, 0, 0), 4);
    ExpectNothingSelected();
    List->SetValue(u"-");
    // Adding a fifth entry must not move the selection away from "Sub" at index 1.
    List->AddPair(u"%", u"Mod");
    EXPECT_EQ(Selected(), 1);
    // The window text of a drop-down list is its selected entry, so this is what the user sees.
    EXPECT_EQ(test::Text(Combo.Get()), u"Sub");
    EXPECT_EQ(List->GetText(), u"Sub");
    EXPECT_EQ(List->GetValue(), u"-");
    EXPECT_EQ(List->GetSelected(), List->GetSelected()) << "the stored pair itself, not a copy";
    List->SetText(u"Mod");
    EXPECT_EQ(Selected(), 4);
}

TEST_F(SelectableListAdapter, LooksUpExactlyAndTheFirstMatchWins)
{
    AddOperators();
    // Repeats the key "+" at position 4; the key lookup must still stop at 0, and only the text
    // "Plus" reaches the later pair.
    List->AddPair(u"+", u"Plus");
    List->SetValue(u"+");
    EXPECT_EQ(Selected(), 0);
    List->SetText(u"Plus");
    EXPECT_EQ(Selected(), 4);
    // The control's own search, CB_FINDSTRINGEXACT, ignores case and would find "Add" for "add";
    // the lookup expected here is exact. "+" is a key and so no shown text.
    for (const auto* Miss : {u"add", u"Add ", u"+"}) {
        List->SetText(Miss);
        EXPECT_EQ(Selected(), CB_ERR) << "the shown texts hold no such entry";
    }
    List->SetValue(u"Add");
    ExpectNothingSelected();
}

TEST_F(SelectableListAdapter, ClearEmptiesBothSidesWhilePairsHandedOutLiveOn)
{
    AddOperators();
    List->SetValue(u"+");
    // Holds its own reference, so key and value can still be read after the list has dropped its
    // pairs.
    const Ref<ISSKeyValue> Kept = List->GetSelected();
    List->Clear();
    EXPECT_EQ(SendMessageW(Combo.Get(), CB_GETCOUNT, 0, 0), 0);
    ExpectNothingSelected();
    EXPECT_EQ(Kept->GetKey(), u"+");
    EXPECT_EQ(Kept->GetValue(), u"Add");
}

TEST(SelectableListOverFilledControl, LinksPairsToEntriesByPosition)
{
    const TControlHost Combo{L"ComboBox", CBS_DROPDOWNLIST};
    for (const wchar_t* Old : {L"old one", L"old two"}) {
        // Sent straight to the control before the adapter exists, so no pairs belong to these two
        // entries.
        SendMessageW(Combo.Get(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Old));
    }
    const Ref<IGUISelectableList> List = Make<TGUISelectableList>(Combo.Get());
    EXPECT_EQ(SendMessageW(Combo.Get(), CB_GETCOUNT, 0, 0), 2) << "the adapter leaves existing entries alone";
    List->AddPair(u"+", u"Add");
    SendMessageW(Combo.Get(), CB_SETCURSEL, 0, 0);
    EXPECT_EQ(List->GetSelected()->GetKey(), u"+");
    // Index 2 is the entry that shows "Add", yet its pair was the first stored and sits at
    // position 0, so nothing is found at position 2.
    SendMessageW(Combo.Get(), CB_SETCURSEL, 2, 0);
    EXPECT_THROW((void)List->GetSelected(), EArgumentOutOfRangeException);
}

// Answers every CB_ADDSTRING with the refusal it was given (RefData), as a full list does.
LRESULT CALLBACK RefuseEntries(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR /*Id*/,
                               DWORD_PTR Refusal)
{
    // Other messages pass on to the control, so counting, selecting and reading work as usual
    // while additions are refused.
    return Message == CB_ADDSTRING ? static_cast<LRESULT>(Refusal) : DefSubclassProc(Window, Message, WParam, LParam);
}

class SelectableListOverRefusingControl : public SelectableListAdapter,
                                          public ::testing::WithParamInterface<LRESULT> {};

TEST_P(SelectableListOverRefusingControl, RaisesAndKeepsPairsAndEntriesInStep)
{
    List->AddPair(u"+", u"Add");
    // Installed after the first pair, so the list holds one good entry when the refusal comes. The
    // parameter travels as the subclass's reference data and is cast back to LRESULT unchanged,
    // negative as it is.
    ASSERT_NE(SetWindowSubclass(Combo.Get(), &RefuseEntries, 1, static_cast<DWORD_PTR>(GetParam())), FALSE);
    try {
        List->AddPair(u"-", u"Sub");
        ADD_FAILURE() << "a refused entry raises";
    } catch (const Exception& Failure) {
        EXPECT_EQ(Failure.Message(), u"The list cannot take another entry");
    }
    // Procedure and id must be the same as at installation for Windows to find the subclass;
    // afterwards the control takes entries again.
    RemoveWindowSubclass(Combo.Get(), &RefuseEntries, 1);
    List->AddPair(u"*", u"Mul");
    ASSERT_EQ(SendMessageW(Combo.Get(), CB_GETCOUNT, 0, 0), 2);
    // Had the refused pair been kept, "*" would be pair 2 with only two entries in the control;
    // index 1 shows that both sides moved together.
    List->SetValue(u"*");
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(test::Text(Combo.Get()), u"Mul");
    List->SetValue(u"-");
    ExpectNothingSelected();
}

// CB_ADDSTRING has two failure codes, CB_ERR (-1) for an error and CB_ERRSPACE (-2) for lack of
// space; the adapter must treat both as a refusal.
INSTANTIATE_TEST_SUITE_P(Refusals, SelectableListOverRefusingControl, ::testing::Values(CB_ERR, CB_ERRSPACE),
                         [](const auto& Info) { return std::string(Info.param == CB_ERR ? "Err" : "ErrSpace"); });

} // namespace
} // namespace quenby
