// TGUIEdit over a real QLineEdit: the four number readers and their messages, the writer, and
// that the adapter leaves the control as it finds it.
#include "gui/qt/EditIntf.h"
#include "gui/qt/support/QtText.h"
#include "runtime/FailureKinds.h"
#include "runtime/FormatSettings.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>

namespace quenby {
namespace {

// Runs the TGUIEdit adapter against a live QLineEdit, writing through the adapter and reading back
// through it or straight from the control. The fixture holds both, and the two parameterised
// suites derive from it: each table row gives a text and the value it must read as, with an empty
// optional for a refusal. An accepted text must give the same value from both readers of its type,
// while a refused one must raise a failure worded differently by each. The float suite also
// changes the shared format settings, so it saves and restores them around each case.
class EditAdapter : public ::testing::Test {
protected:
    QLineEdit Edit;
    // Declared after Edit, so the control exists before the adapter is given its address and is
    // destroyed only after this reference is gone.
    Ref<IGUIEdit> Adapter = Make<TGUIEdit>(&Edit);
};

struct TIntegerCase {
    const char* Name;
    std::u16string Text;
    std::optional<int32_t> Expected; // empty: refused
};

class EditIntegerReaders : public EditAdapter, public ::testing::WithParamInterface<TIntegerCase> {};

TEST_P(EditIntegerReaders, AgreeOnNumbersAndDifferInTheirFailures)
{
    const TIntegerCase& Case = GetParam();
    Adapter->SetText(Case.Text);
    // Tests whether a value is present, not whether it is nonzero, so a row expecting 0 would
    // still count as accepted.
    if (Case.Expected) {
        EXPECT_EQ(Adapter->GetAsInteger(), *Case.Expected);
        EXPECT_EQ(Adapter->GetTextAsInteger(), *Case.Expected);
        return;
    }
    // Caught as the root kind and then checked not to be an EConvertError. ADD_FAILURE only
    // records, so the second reader is still tried when this one wrongly accepts.
    try {
        (void)Adapter->GetAsInteger();
        ADD_FAILURE() << "GetAsInteger accepted the text";
    } catch (const Exception& Failure) {
        EXPECT_EQ(dynamic_cast<const EConvertError*>(&Failure), nullptr) << "the adapter's own failure";
        EXPECT_EQ(Failure.Message(), u"\"" + Case.Text + u"\" is not a valid integer");
    }
    // Only EConvertError is caught here; another kind would escape the test body and fail the
    // test. The message doubles the single quotes and keeps the text unchanged, blanks included:
    // "12 " gives ''12 '' is not a valid integer value.
    try {
        (void)Adapter->GetTextAsInteger();
        ADD_FAILURE() << "GetTextAsInteger accepted the text";
    } catch (const EConvertError& Failure) {
        EXPECT_EQ(Failure.Message(), u"''" + Case.Text + u"'' is not a valid integer value");
    }
    EXPECT_EQ(FromQString(Edit.text()), Case.Text) << "a failed read changes nothing";
}

// Blanks are accepted in front but not behind. Hex digits fill the 32-bit pattern, so $FFFFFFFF
// reads as -1, whereas decimal 2147483648 is refused. The minimum is written as -2147483647 - 1
// because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, EditIntegerReaders,
    ::testing::Values(TIntegerCase{"Plain", u"12", 12}, TIntegerCase{"BlankInFront", u" 12", 12},
                      TIntegerCase{"BlankBehind", u"12 ", std::nullopt}, TIntegerCase{"Empty", u"", std::nullopt},
                      TIntegerCase{"BlanksOnly", u"   ", std::nullopt},
                      TIntegerCase{"Maximum", u"2147483647", 2147483647},
                      TIntegerCase{"AboveMaximum", u"2147483648", std::nullopt},
                      TIntegerCase{"Minimum", u"-2147483648", -2147483647 - 1}, TIntegerCase{"DollarHex", u"$1F", 31},
                      TIntegerCase{"NegatedZeroXHex", u"-0x10", -16}, TIntegerCase{"EightHexDigits", u"$FFFFFFFF", -1},
                      TIntegerCase{"QuotesAndInnerBlanks", u"1 \"2\" '3'", std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TFloatCase {
    const char* Name;
    char16_t Separator;
    std::u16string Text;
    std::optional<long double> Expected; // empty: refused
};

class EditFloatReaders : public EditAdapter, public ::testing::WithParamInterface<TFloatCase> {
protected:
    void SetUp() override { FormatSettings().DecimalSeparator = GetParam().Separator; }
    void TearDown() override { FormatSettings() = Saved; }

private:
    // A copy taken while the fixture is constructed, before SetUp changes the separator. A
    // reference would follow that change and leave TearDown nothing to restore.
    const TFormatSettings Saved = FormatSettings();
};

TEST_P(EditFloatReaders, FollowTheDecimalSeparator)
{
    const TFloatCase& Case = GetParam();
    Adapter->SetText(Case.Text);
    if (Case.Expected) {
        // Exact comparison works because 1.5, 2.25 and -1000 have exact binary representations; a
        // row such as 0.1 could depend on rounding.
        EXPECT_EQ(Adapter->GetAsFloat(), *Case.Expected);
        EXPECT_EQ(Adapter->GetTextAsFloat(), *Case.Expected);
        return;
    }
    try {
        (void)Adapter->GetAsFloat();
        ADD_FAILURE() << "GetAsFloat accepted the text";
    } catch (const Exception& Failure) {
        // typeid on the caught reference gives the dynamic type, so a derived kind fails here even
        // though the catch clause accepts it.
        EXPECT_EQ(typeid(Failure), typeid(Exception)) << "the adapter's own failure, of the root kind";
        EXPECT_EQ(Failure.Message(), u"\"" + Case.Text + u"\" is not a valid float");
    }
    try {
        (void)Adapter->GetTextAsFloat();
        ADD_FAILURE() << "GetTextAsFloat accepted the text";
    } catch (const Exception& Failure) {
        EXPECT_EQ(typeid(Failure), typeid(Exception)) << "the adapter's own failure, of the root kind";
        EXPECT_EQ(Failure.Message(), u"\"" + Case.Text + u"\" is not a valid float number");
    }
}

// Unlike the integer readers, these accept blanks on both sides. Only the current separator is
// recognised, and 1,000.5 is refused even where the full stop is current. 1e5000 lies above the
// largest 80-bit extended value, about 1.19e4932.
INSTANTIATE_TEST_SUITE_P(Texts, EditFloatReaders,
                         ::testing::Values(TFloatCase{"CommaWhereComma", u',', u"1,5", 1.5L},
                                           TFloatCase{"FullStopWhereComma", u',', u"1.5", std::nullopt},
                                           TFloatCase{"FullStopWhereFullStop", u'.', u"1.5", 1.5L},
                                           TFloatCase{"CommaWhereFullStop", u'.', u"1,5", std::nullopt},
                                           TFloatCase{"BlanksOnBothSides", u'.', u"  2.25  ", 2.25L},
                                           TFloatCase{"Exponent", u'.', u"-1e3", -1000.0L},
                                           TFloatCase{"ThousandsSeparator", u'.', u"1,000.5", std::nullopt},
                                           TFloatCase{"BeyondExtendedRange", u'.', u"1e5000", std::nullopt},
                                           TFloatCase{"Empty", u'.', u"", std::nullopt},
                                           TFloatCase{"BlanksOnly", u',', u"  ", std::nullopt}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(EditAdapterCreation, LeavesTheControlAsItWas)
{
    QLineEdit Edit(QStringLiteral("kept"));
    Edit.setVisible(false);
    const Ref<IGUIEdit> Adapter = Make<TGUIEdit>(&Edit);
    EXPECT_TRUE(Edit.isHidden());
    EXPECT_FALSE(Edit.isReadOnly());
    EXPECT_EQ(Edit.text(), QStringLiteral("kept"));
}

TEST_F(EditAdapter, WritesWholeNumbersAsDecimalText)
{
    Adapter->SetTextAsinteger(-5);
    EXPECT_EQ(Adapter->GetText(), u"-5");
    EXPECT_EQ(Adapter->GetAsInteger(), -5);
    EXPECT_EQ(Adapter->GetTextAsInteger(), -5);
}

TEST_F(EditAdapter, ReadOnlyStopsTheUserButNotSetText)
{
    Adapter->SetReadOnly(true);
    EXPECT_TRUE(Edit.isReadOnly());
    // Read-only mode in QLineEdit blocks editing by the user, not setText calls from the program.
    Adapter->SetText(u"replaced");
    EXPECT_EQ(Edit.text(), QStringLiteral("replaced"));
    Adapter->SetReadOnly(false);
    EXPECT_FALSE(Edit.isReadOnly());
}

TEST_F(EditAdapter, ShowsAndHidesTheControl)
{
    Adapter->SetVisible(false);
    EXPECT_TRUE(Edit.isHidden());
    Adapter->SetVisible(true);
    EXPECT_FALSE(Edit.isHidden());
}

TEST_F(EditAdapter, ShowsALongTextFromItsStart)
{
    Adapter->SetText(u"Error: ''a rather long operand text'' is not a valid integer value");
    // QLineEdit's own setText leaves the cursor at the end, which scrolls a text wider than the
    // box to its tail; position 0 keeps the beginning in view.
    EXPECT_EQ(Edit.cursorPosition(), 0);
}

TEST_F(EditAdapter, KeepsEveryUtf16CodeUnit)
{
    // Built from single code units because a plain literal would be cut at the NUL, losing the
    // last character. The unpaired surrogate 0xD800 must survive too.
    const std::u16string Text{u'a', static_cast<char16_t>(0xD800), u'\0', u'\u00e9'};
    Adapter->SetText(Text);
    EXPECT_EQ(Adapter->GetText(), Text);
}

} // namespace
} // namespace quenby
