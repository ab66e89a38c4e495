/*
 * Keeps a table of rows beside a Win32 tree view, so that a suite and test index leads to a tree
 * item and an item leads back to its index. Show fills both in the same order and has to come
 * before the calls that take an index, which throw std::out_of_range for a row that does not
 * exist. ShowResult stores a state and rewrites the label; the colour is picked later, when the
 * control asks through Draw while painting.
 */
#include "TestTreeView.h"

#include "gui/win32/support/Win32Text.h"
#include "verification/win32/RunnerColours.h"

namespace quenby {

namespace {

// The tree view's state images: 1 unchecked, 2 checked, 3 partly checked.
UINT StateImage(TTestTree::TCheck Check)
{
    switch (Check) {
    case TTestTree::TCheck::Unchecked:
        return INDEXTOSTATEIMAGEMASK(1);
    case TTestTree::TCheck::Checked:
        return INDEXTOSTATEIMAGEMASK(2);
    case TTestTree::TCheck::Partly:
        return INDEXTOSTATEIMAGEMASK(3);
    }
    return INDEXTOSTATEIMAGEMASK(1);
}

// The text by value: TVITEMW takes it writable, though an insert only copies it.
HTREEITEM InsertItem(HWND Tree, HTREEITEM Parent, std::wstring Text)
{
    TVINSERTSTRUCTW Insert{};
    Insert.hParent = Parent;
    Insert.hInsertAfter = TVI_LAST;
    Insert.item.mask = TVIF_TEXT;
    Insert.item.pszText = Text.data();
    return TreeView_InsertItem(Tree, &Insert);
}

} // namespace

TTestTreeView::TTestTreeView(HWND Tree) : FTree(Tree), FCheckImages(Tree) {}

void TTestTreeView::Show(const std::vector<IGUITestRunnerView::TListedSuite>& Suites)
{
    // The old item handles end here, so the rows holding them must go too: a stale row could match
    // a new item.
    TreeView_DeleteAllItems(FTree);
    FRows.clear();
    for (const IGUITestRunnerView::TListedSuite& Suite : Suites) {
        // This reference holds through the inner loop, where only SuiteRow.Tests grows.
        TSuiteRow& SuiteRow = FRows.emplace_back();
        SuiteRow.Item = InsertItem(FTree, TVI_ROOT, WideText(Suite.Name));
        for (const std::u16string& Test : Suite.Tests) {
            TTestRow& TestRow = SuiteRow.Tests.emplace_back();
            TestRow.Name = WideText(Test);
            TestRow.Item = InsertItem(FTree, SuiteRow.Item, TestRow.Name);
        }
        // Expanding has to wait for the tests, as an item without children does not expand.
        TreeView_Expand(FTree, SuiteRow.Item, TVE_EXPAND);
    }
}

void TTestTreeView::ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check) const
{
    SetCheck(FRows.at(Suite).Item, Check);
}

void TTestTreeView::ShowTestCheck(TTestTree::TIndex Index, bool Checked) const
{
    SetCheck(Row(Index).Item, Checked ? TTestTree::TCheck::Checked : TTestTree::TCheck::Unchecked);
}

void TTestTreeView::ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State)
{
    TTestRow& Shown = FRows.at(Index.Suite).Tests.at(Index.Test);
    Shown.State = State;
    // Built from the stored name, not the label on show, so a new result replaces the last: "Adds"
    // with "ok" reads "Adds — ok", and empty text restores "Adds".
    std::wstring Label = Shown.Name;
    if (!Text.empty()) {
        Label += L" \x2014 " + WideText(Text);
    }
    TVITEMW Item{};
    Item.mask = TVIF_TEXT;
    Item.hItem = Shown.Item;
    Item.pszText = Label.data();
    TreeView_SetItem(FTree, &Item);
}

LRESULT TTestTreeView::Draw(NMTVCUSTOMDRAW& Draw) const
{
    if (Draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Without this answer the control sends no item stage, and no row gets its colour.
        return CDRF_NOTIFYITEMDRAW;
    }
    if (Draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) {
        return CDRF_DODEFAULT;
    }
    // A suite's item gives no index and keeps the control's own colour.
    if (const std::optional<TTestTree::TIndex> Index = TestOf(reinterpret_cast<HTREEITEM>(Draw.nmcd.dwItemSpec))) {
        switch (Row(*Index).State) {
        case TTestTree::TState::Passed:
            Draw.clrText = PassedColour;
            break;
        case TTestTree::TState::Failed:
        case TTestTree::TState::Error:
            Draw.clrText = FailedColour;
            break;
        case TTestTree::TState::NotRun:
        case TTestTree::TState::Running:
            break;
        }
    }
    return CDRF_DODEFAULT;
}

std::optional<TTestTree::TIndex> TTestTreeView::TestOf(HTREEITEM Item) const
{
    for (std::size_t S = 0; S < FRows.size(); ++S) {
        for (std::size_t T = 0; T < FRows[S].Tests.size(); ++T) {
            if (FRows[S].Tests[T].Item == Item) {
                return TTestTree::TIndex{S, T};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> TTestTreeView::SuiteOf(HTREEITEM Item) const
{
    for (std::size_t S = 0; S < FRows.size(); ++S) {
        if (FRows[S].Item == Item) {
            return S;
        }
    }
    return std::nullopt;
}

void TTestTreeView::SetCheck(HTREEITEM Item, TTestTree::TCheck Check) const
{
    // The mask limits the change to the state image bits, leaving selection and expansion alone.
    TreeView_SetItemState(FTree, Item, StateImage(Check), TVIS_STATEIMAGEMASK);
}

} // namespace quenby
