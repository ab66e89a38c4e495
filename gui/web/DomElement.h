// TDomElement: one element of the page that the program holds, found once; the operations the
// web view needs on it, each a call into the page's side (Page.js). Text crosses as UTF-16 code
// units, every one kept. Moves, never copies; the page forgets the element with its last holder.
#pragma once

#include <string>

namespace quenby {

class TDomElement {
public:
    // A copy of the page's <template> of that id, added to the page: its root element.
    static TDomElement Instantiate(const char* TemplateId);

    TDomElement(TDomElement&& Other) noexcept;
    TDomElement& operator=(TDomElement&&) = delete;
    TDomElement(const TDomElement&) = delete;
    TDomElement& operator=(const TDomElement&) = delete;
    ~TDomElement();

    // The element inside this one whose data-name is Name; a failure when there is none.
    [[nodiscard]] TDomElement Find(const char* Name) const;
    // Takes this element out of the page.
    void Remove() const;

    // An <input>'s value, or any other element's text.
    [[nodiscard]] std::u16string Value() const;
    void SetValue(const std::u16string& Value) const;
    void SetText(const std::u16string& Text) const;
    void SetReadOnly(bool ReadOnly) const;
    void SetHidden(bool Hidden) const;

    // A <select>'s entries and selected position (-1: none).
    void AddOption(const std::u16string& Text) const;
    void ClearOptions() const;
    [[nodiscard]] int OptionCount() const;
    [[nodiscard]] int SelectedIndex() const;
    void SetSelectedIndex(int Index) const;

    // The page queues Command whenever the element raises Event.
    void Listen(const char* Event, int Command) const;

    // This window shown over the newest one, with the focus on Focus: as one window of the page,
    // or modally, when neither the page nor the windows below take input; and hidden again.
    void Show(const TDomElement& Focus) const;
    void ShowModal(const TDomElement& Focus) const;
    void Hide() const;

private:
    explicit TDomElement(int Handle) noexcept : FHandle(Handle) {}

    int FHandle;
};

} // namespace quenby
