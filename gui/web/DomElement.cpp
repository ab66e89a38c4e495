/*
 * Carries the program's work on a page element over to JavaScript. A TDomElement holds just an
 * integer handle; its methods pass it to small EM_JS functions, which reach the element through
 * QuenbyPage. Handles come in through Instantiate and Find and are given back by the destructor,
 * with 0 standing for none held. Texts go out as pointer and length, and come back in two calls:
 * the length first, then the copy.
 */
#include "DomElement.h"

#include "runtime/Exception.h"

#include <emscripten/emscripten.h>

// Each a call into QuenbyPage (Page.js), on the element of the handle given.
EM_JS(int, PageInstantiate, (const char* Id), { return QuenbyPage.instantiate(UTF8ToString(Id)); });
EM_JS(int, PageFind, (int Handle, const char* Name), { return QuenbyPage.find(Handle, UTF8ToString(Name)); });
// Gives up the handle only. Taking the element out of the page is PageRemove's work, which needs
// the handle and so has to come first.
EM_JS(void, PageRelease, (int Handle), { QuenbyPage.release(Handle); });
EM_JS(void, PageRemove, (int Handle), { QuenbyPage.get(Handle).remove(); });
// Counts UTF-16 code units, as JavaScript strings do: "1" followed by an emoji outside the basic
// plane gives 3. The choice between value and textContent must match the one in PageCopyValue, or
// the length would belong to a different text.
EM_JS(int, PageValueLength, (int Handle), {
    var Element = QuenbyPage.get(Handle);
    return ("value" in Element ? Element.value : Element.textContent).length;
});
EM_JS(void, PageCopyValue, (int Handle, char16_t* Into), {
    var Element = QuenbyPage.get(Handle);
    QuenbyPage.copy("value" in Element ? Element.value : Element.textContent, Into);
});
EM_JS(void, PageSetValue, (int Handle, const char16_t* Text, int Length), {
    var Element = QuenbyPage.get(Handle);
    Element.value = QuenbyPage.text(Text, Length);
    // A text longer than its box is shown from its start.
    Element.scrollLeft = 0;
});
// textContent takes the text literally, so a "<" in a message shows as itself and is not parsed as
// markup.
EM_JS(void, PageSetText, (int Handle, const char16_t* Text, int Length),
      { QuenbyPage.get(Handle).textContent = QuenbyPage.text(Text, Length); });
EM_JS(void, PageSetReadOnly, (int Handle, bool ReadOnly), { QuenbyPage.get(Handle).readOnly = ReadOnly; });
EM_JS(void, PageSetHidden, (int Handle, bool Hidden), { QuenbyPage.get(Handle).hidden = Hidden; });
EM_JS(void, PageAddOption, (int Handle, const char16_t* Text, int Length), {
    var Option = document.createElement("option");
    Option.textContent = QuenbyPage.text(Text, Length);
    QuenbyPage.get(Handle).appendChild(Option);
});
EM_JS(void, PageClearOptions, (int Handle), { QuenbyPage.get(Handle).replaceChildren(); });
EM_JS(int, PageOptionCount, (int Handle), { return QuenbyPage.get(Handle).options.length; });
EM_JS(int, PageSelectedIndex, (int Handle), { return QuenbyPage.get(Handle).selectedIndex; });
EM_JS(void, PageSetSelectedIndex, (int Handle, int Index), { QuenbyPage.get(Handle).selectedIndex = Index; });
// UTF8ToString makes its JavaScript string within the call, so Event need not outlive it.
EM_JS(void, PageListen, (int Handle, const char* Event, int Command),
      { QuenbyPage.listen(Handle, UTF8ToString(Event), Command); });
EM_JS(void, PageShow, (int Handle, int Focus, int Modal), { QuenbyPage.show(Handle, Focus, Modal != 0); });
EM_JS(void, PageHide, (int Handle), { QuenbyPage.hide(Handle); });

namespace quenby {

TDomElement TDomElement::Instantiate(const char* TemplateId) { return TDomElement(PageInstantiate(TemplateId)); }

// Zeroing the source leaves one holder of the handle; otherwise both destructors would release it.
TDomElement::TDomElement(TDomElement&& Other) noexcept : FHandle(Other.FHandle) { Other.FHandle = 0; }

TDomElement::~TDomElement()
{
    if (FHandle != 0) {
        PageRelease(FHandle);
    }
}

TDomElement TDomElement::Find(const char* Name) const
{
    const int Found = PageFind(FHandle, Name);
    if (Found == 0) {
        // Thrown before a TDomElement is made, so there is no handle to release. The name is
        // widened char by char, which is right for ASCII names only.
        throw Exception(u"The window's template has no element " +
                        std::u16string(Name, Name + std::char_traits<char>::length(Name)));
    }
    return TDomElement(Found);
}

void TDomElement::Remove() const { PageRemove(FHandle); }

std::u16string TDomElement::Value() const
{
    // Neither call suspends the program, so the page cannot change the value between measuring and
    // copying, and the copy fits the buffer.
    std::u16string Result(static_cast<std::size_t>(PageValueLength(FHandle)), u'\0');
    PageCopyValue(FHandle, Result.data());
    return Result;
}

void TDomElement::SetValue(const std::u16string& Value) const
{
    PageSetValue(FHandle, Value.data(), static_cast<int>(Value.size()));
}

void TDomElement::SetText(const std::u16string& Text) const
{
    PageSetText(FHandle, Text.data(), static_cast<int>(Text.size()));
}

void TDomElement::SetReadOnly(bool ReadOnly) const { PageSetReadOnly(FHandle, ReadOnly); }

void TDomElement::SetHidden(bool Hidden) const { PageSetHidden(FHandle, Hidden); }

void TDomElement::AddOption(const std::u16string& Text) const
{
    PageAddOption(FHandle, Text.data(), static_cast<int>(Text.size()));
}

void TDomElement::ClearOptions() const { PageClearOptions(FHandle); }

int TDomElement::OptionCount() const { return PageOptionCount(FHandle); }

int TDomElement::SelectedIndex() const { return PageSelectedIndex(FHandle); }

void TDomElement::SetSelectedIndex(int Index) const { PageSetSelectedIndex(FHandle, Index); }

void TDomElement::Listen(const char* Event, int Command) const { PageListen(FHandle, Event, Command); }

void TDomElement::Show(const TDomElement& Focus) const { PageShow(FHandle, Focus.FHandle, 0); }

void TDomElement::ShowModal(const TDomElement& Focus) const { PageShow(FHandle, Focus.FHandle, 1); }

void TDomElement::Hide() const { PageHide(FHandle); }

} // namespace quenby
