#include "DialogTemplate.h"

#include "runtime/Exception.h"

#include <cstddef>
#include <utility>

namespace quenby {

namespace {

[[noreturn]] void Malformed() { throw Exception(u"The window layout resource is malformed"); }

// The template's flag that a font follows the caption (DS_SETFONT).
constexpr std::uint32_t SetsFont = 0x40U;
// The bits of a template's style that are its own (DS_...), not the window's.
constexpr std::uint32_t TemplateFlags = 0xFFFFU;
// What stands before a number in place of a text.
constexpr std::uint16_t NumberFollows = 0xFFFFU;

// Reads a DIALOGEX template: little-endian words, texts of UTF-16 code units ending in NUL,
// controls aligned on double words.
class TTemplateReader {
public:
    explicit TTemplateReader(std::span<const std::uint8_t> Bytes) : FBytes(Bytes) {}

    std::uint16_t Word()
    {
        Need(2);
        const auto Value = static_cast<std::uint16_t>(FBytes[FAt] | (FBytes[FAt + 1] << 8U));
        FAt += 2;
        return Value;
    }
    std::uint32_t DoubleWord()
    {
        const std::uint32_t Low = Word();
        return Low | (std::uint32_t{Word()} << 16U);
    }
    int Short() { return static_cast<std::int16_t>(Word()); }
    std::uint8_t Byte()
    {
        Need(1);
        return FBytes[FAt++];
    }
    std::u16string Text()
    {
        std::u16string Value;
        for (std::uint16_t Unit = Word(); Unit != 0; Unit = Word()) {
            Value.push_back(static_cast<char16_t>(Unit));
        }
        return Value;
    }
    // A text, or a number standing for one (a predefined control class, a resource id).
    std::u16string TextOrNumber(std::uint16_t& Number)
    {
        Number = 0;
        Need(2);
        if (FBytes[FAt] == 0xFFU && FBytes[FAt + 1] == 0xFFU) {
            FAt += 2;
            Number = Word();
            return {};
        }
        return Text();
    }
    void Skip(std::size_t Bytes)
    {
        Need(Bytes);
        FAt += Bytes;
    }
    void AlignToDoubleWord() { FAt = (FAt + 3U) & ~std::size_t{3}; }

private:
    void Need(std::size_t Bytes) const
    {
        if (FAt > FBytes.size() || Bytes > FBytes.size() - FAt) {
            Malformed();
        }
    }

    std::span<const std::uint8_t> FBytes;
    std::size_t FAt = 0;
};

// The classes a template names by number.
std::u16string PredefinedClass(std::uint16_t Number)
{
    switch (Number) {
    case 0x0080:
        return u"Button";
    case 0x0081:
        return u"Edit";
    case 0x0082:
        return u"Static";
    case 0x0083:
        return u"ListBox";
    case 0x0084:
        return u"ScrollBar";
    case 0x0085:
        return u"ComboBox";
    default:
        Malformed();
    }
}

} // namespace

TDialogTemplate ReadDialogTemplate(std::span<const std::uint8_t> Bytes)
{
    TTemplateReader Read(Bytes);
    TDialogTemplate Layout;
    if (Read.Word() != 1 || Read.Word() != NumberFollows) {
        Malformed(); // not a DIALOGEX
    }
    Read.DoubleWord(); // help context
    Layout.ExStyle = Read.DoubleWord();
    const std::uint32_t Style = Read.DoubleWord();
    Layout.Style = Style & ~TemplateFlags;
    const std::uint16_t Count = Read.Word();
    Read.Short(); // the position is left to the system
    Read.Short();
    Layout.ClientWidth = Read.Short();
    Layout.ClientHeight = Read.Short();
    std::uint16_t Number = 0;
    Read.TextOrNumber(Number); // menu: none
    Layout.ClassName = Read.TextOrNumber(Number);
    Layout.Caption = Read.Text();
    if ((Style & SetsFont) != 0) {
        Layout.FontPoints = Read.Word();
        Layout.FontWeight = Read.Word();
        Layout.FontItalic = Read.Byte() != 0;
        Layout.FontCharSet = Read.Byte();
        Layout.FontName = Read.Text();
    }
    for (std::uint16_t Index = 0; Index < Count; ++Index) {
        Read.AlignToDoubleWord();
        TDialogTemplate::TControl Control;
        Read.DoubleWord(); // help context
        Control.ExStyle = Read.DoubleWord();
        Control.Style = Read.DoubleWord();
        Control.Bounds.Left = Read.Short();
        Control.Bounds.Top = Read.Short();
        Control.Bounds.Right = Control.Bounds.Left + Read.Short();
        Control.Bounds.Bottom = Control.Bounds.Top + Read.Short();
        Control.Id = static_cast<int>(Read.DoubleWord());
        Control.ClassName = Read.TextOrNumber(Number);
        if (Control.ClassName.empty()) {
            Control.ClassName = PredefinedClass(Number);
        }
        Control.Text = Read.TextOrNumber(Number);
        Read.Skip(Read.Word()); // creation data: none of ours has any
        Layout.Controls.push_back(std::move(Control));
    }
    return Layout;
}

} // namespace quenby
