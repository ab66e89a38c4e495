// Reading a window's layout from a DIALOGEX template's bytes, on every build: each field where the
// resource compiler puts it, the controls aligned on double words, and a template that is cut
// short or is no DIALOGEX refused whole.
#include "gui/DialogTemplate.h"

#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace quenby {
namespace {

// A template's bytes as the resource compiler writes them: little-endian words, texts ending in
// NUL, each control on a double word.
class TTemplateWriter {
public:
    TTemplateWriter& Word(std::uint16_t Value)
    {
        Bytes.push_back(static_cast<std::uint8_t>(Value & 0xFFU));
        Bytes.push_back(static_cast<std::uint8_t>(Value >> 8U));
        return *this;
    }
    TTemplateWriter& DoubleWord(std::uint32_t Value)
    {
        return Word(static_cast<std::uint16_t>(Value & 0xFFFFU)).Word(static_cast<std::uint16_t>(Value >> 16U));
    }
    TTemplateWriter& Byte(std::uint8_t Value)
    {
        Bytes.push_back(Value);
        return *this;
    }
    TTemplateWriter& Text(std::u16string_view Value)
    {
        for (const char16_t Unit : Value) {
            Word(Unit);
        }
        return Word(0);
    }
    // A number in place of a text: a predefined class, a resource.
    TTemplateWriter& Number(std::uint16_t Value) { return Word(0xFFFFU).Word(Value); }
    TTemplateWriter& Align()
    {
        while (Bytes.size() % 4 != 0) {
            Bytes.push_back(0);
        }
        return *this;
    }
    // One control; its class and text already written by the caller after it.
    TTemplateWriter& Control(std::uint32_t ExStyle, std::uint32_t Style, int Left, int Top, int Width, int Height,
                             std::uint32_t Id)
    {
        return Align()
            .DoubleWord(0)
            .DoubleWord(ExStyle)
            .DoubleWord(Style)
            .Word(static_cast<std::uint16_t>(Left))
            .Word(static_cast<std::uint16_t>(Top))
            .Word(static_cast<std::uint16_t>(Width))
            .Word(static_cast<std::uint16_t>(Height))
            .DoubleWord(Id);
    }

    std::vector<std::uint8_t> Bytes;
};

constexpr std::uint32_t SetsFont = 0x40;
constexpr std::uint32_t WindowStyle = 0x10CA0000; // visible, caption, system menu, minimize box
constexpr std::uint32_t ClientEdge = 0x200;

// A window of two controls, its font named: a button of a predefined class with a caption, a
// control of a class named in full whose text is a resource number and which has creation data.
// The caption and the class's name leave the first control off a double word.
TTemplateWriter TwoControls(std::uint32_t TemplateFlags = SetsFont | 0x80 /* modal frame */)
{
    TTemplateWriter Write;
    Write.Word(1).Word(0xFFFF).DoubleWord(0).DoubleWord(ClientEdge).DoubleWord(WindowStyle | TemplateFlags);
    Write.Word(2).Word(10).Word(20).Word(342).Word(122);
    Write.Word(0).Text(u"TfrmCalculatorView").Text(u"Quenby!");
    if ((TemplateFlags & SetsFont) != 0) {
        Write.Word(8).Word(700).Byte(1).Byte(0).Text(u"Tahoma");
    }
    Write.Control(ClientEdge, 0x50010001, 16, 56, 65, 25, 104).Number(0x0080).Text(u"Calculate").Word(0);
    Write.Control(0, 0x50000001, 392, 318, 240, 22, 9).Text(u"msctls_progress32").Number(7).Word(2).Word(0xABCD);
    return Write;
}

TEST(DialogTemplate, ReadsTheWindowItsFontAndEachControlInOrder)
{
    const TDialogTemplate Layout = ReadDialogTemplate(TwoControls().Bytes);
    EXPECT_EQ(Layout.ClassName, u"TfrmCalculatorView");
    EXPECT_EQ(Layout.Caption, u"Quenby!");
    EXPECT_EQ(Layout.Style, WindowStyle) << "the template's own flags are no window style";
    EXPECT_EQ(Layout.ExStyle, ClientEdge);
    EXPECT_EQ(Layout.ClientWidth, 342);
    EXPECT_EQ(Layout.ClientHeight, 122);
    EXPECT_EQ(Layout.FontName, u"Tahoma");
    EXPECT_EQ(Layout.FontPoints, 8);
    EXPECT_EQ(Layout.FontWeight, 700);
    EXPECT_TRUE(Layout.FontItalic);
    EXPECT_EQ(Layout.FontCharSet, 0);
    ASSERT_EQ(Layout.Controls.size(), 2U);

    const TDialogTemplate::TControl& Button = Layout.Controls[0];
    EXPECT_EQ(Button.ClassName, u"Button");
    EXPECT_EQ(Button.Text, u"Calculate");
    EXPECT_EQ(Button.Id, 104);
    EXPECT_EQ(Button.Style, 0x50010001U);
    EXPECT_EQ(Button.ExStyle, ClientEdge);
    EXPECT_EQ(Button.Bounds.Left, 16);
    EXPECT_EQ(Button.Bounds.Top, 56);
    EXPECT_EQ(Button.Bounds.Right, 16 + 65);
    EXPECT_EQ(Button.Bounds.Bottom, 56 + 25);

    const TDialogTemplate::TControl& Bar = Layout.Controls[1];
    EXPECT_EQ(Bar.ClassName, u"msctls_progress32");
    EXPECT_TRUE(Bar.Text.empty()) << "a resource number is no text";
    EXPECT_EQ(Bar.Id, 9);
    EXPECT_EQ(Bar.Bounds.Left, 392);
    EXPECT_EQ(Bar.Bounds.Bottom, 318 + 22);
}

TEST(DialogTemplate, WithoutAFontTheControlsFollowTheCaption)
{
    const TDialogTemplate Layout = ReadDialogTemplate(TwoControls(0).Bytes);
    EXPECT_TRUE(Layout.FontName.empty());
    EXPECT_EQ(Layout.FontPoints, 0);
    ASSERT_EQ(Layout.Controls.size(), 2U);
    EXPECT_EQ(Layout.Controls[0].Text, u"Calculate");
    EXPECT_EQ(Layout.Controls[1].ClassName, u"msctls_progress32");
}

TEST(DialogTemplate, RefusesEveryTemplateCutShort)
{
    const std::vector<std::uint8_t> Whole = TwoControls().Bytes;
    for (std::size_t Length = 0; Length < Whole.size(); ++Length) {
        const std::vector<std::uint8_t> Cut(Whole.begin(), Whole.begin() + static_cast<std::ptrdiff_t>(Length));
        EXPECT_THROW((void)ReadDialogTemplate(Cut), Exception) << Length << " of " << Whole.size() << " bytes";
    }
}

TEST(DialogTemplate, RefusesWhatIsNoDialogExOrNamesAClassTheSystemHasNot)
{
    std::vector<std::uint8_t> OldTemplate = TwoControls().Bytes;
    OldTemplate[2] = 0; // the old DLGTEMPLATE starts with its style, not the signature
    EXPECT_THROW((void)ReadDialogTemplate(OldTemplate), Exception);

    TTemplateWriter UnknownClass;
    UnknownClass.Word(1).Word(0xFFFF).DoubleWord(0).DoubleWord(0).DoubleWord(WindowStyle);
    UnknownClass.Word(1).Word(0).Word(0).Word(100).Word(50).Word(0).Text(u"").Text(u"");
    UnknownClass.Control(0, 0, 0, 0, 10, 10, 1).Number(0x0086).Text(u"").Word(0);
    EXPECT_THROW((void)ReadDialogTemplate(UnknownClass.Bytes), Exception);
}

} // namespace
} // namespace quenby
