// Every UTF-16 code unit crosses into the widgets and back unchanged, through each operation of
// the window and its adapters that hands text to Qt: lone surrogates, NULs, and the two code
// units a UTF-16 decoder would take for a byte order mark when they come first (Qt's
// QString::fromStdU16String drops a leading U+FEFF and byte-swaps the text after a leading U+FFFE).
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/support/QtText.h"
#include "tests/support/NamedText.h"
#include "tests/support/qt/Controls.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace quenby {
namespace {

using test::Control;
using test::TNamedText;

class TextBoundary : public ::testing::TestWithParam<TNamedText> {
protected:
    TfrmCalculatorView Window;
    const Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);
    const std::u16string& Text = GetParam().Text;
};

TEST_P(TextBoundary, OperandsComeBackAsSet)
{
    View->SetFirstOperand(Text);
    View->SetSecondOperand(Text);
    EXPECT_EQ(View->FirstOperand(), Text);
    EXPECT_EQ(View->SecondOperand(), Text);
}

TEST_P(TextBoundary, ResultBoxShowsItAsSet)
{
    View->SetCalcResult(Text);
    EXPECT_EQ(FromQString(Control<QLineEdit>(Window, "EditResult")->text()), Text);
}

TEST_P(TextBoundary, ErrorLineAdapterKeepsIt)
{
    View->Error()->SetText(Text);
    EXPECT_EQ(View->Error()->GetText(), Text);
    EXPECT_EQ(FromQString(Control<QLineEdit>(Window, "EditError")->text()), Text);
}

TEST_P(TextBoundary, OperatorListShowsThePairsValue)
{
    const Ref<IGUISelectableList> Operators = View->GetOperator();
    Operators->AddPair(u"k", Text);
    Operators->SetValue(u"k");
    EXPECT_EQ(FromQString(Control<QComboBox>(Window, "ComboOperators")->currentText()), Text);
    EXPECT_EQ(Operators->GetText(), Text);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextBoundary,
                         ::testing::Values(TNamedText{"LeadingByteOrderMark", u"\uFEFF12"},
                                           TNamedText{"LeadingReversedByteOrderMark", u"\uFFFE12"},
                                           TNamedText{"LoneSurrogates",
                                                      std::u16string{char16_t(0xDC00), u'1', char16_t(0xD800)}},
                                           TNamedText{"EmbeddedNul", std::u16string{u'1', u'\0', u'2'}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
