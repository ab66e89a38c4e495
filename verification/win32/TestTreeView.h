// TTestTreeView: the runner window's tree view of suites and tests, each with the check box the
// presenter shows and each test with its latest result after its name, in green when it passed
// and in red when it failed or ended in an error. One record per row keeps the item, the name and
// the state together; the check boxes are the window's own images (TCheckImages).
//
//     TTestTreeView Tree(GetDlgItem(Window, IDC_TESTS));
//     Tree.Show(Suites);
//     case NM_CUSTOMDRAW: return Tree.Draw(*reinterpret_cast<NMTVCUSTOMDRAW*>(Header));
#pragma once

#include "verification/RunnerModel/GUITestRunnerViewIntf.h"
#include "verification/RunnerModel/TestTree.h"
#include "verification/win32/CheckImages.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenby {

class TTestTreeView {
public:
    explicit TTestTreeView(HWND Tree);

    // Lists the suites and tests afresh, every test not run.
    void Show(const std::vector<IGUITestRunnerView::TListedSuite>& Suites);
    void ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check) const;
    void ShowTestCheck(TTestTree::TIndex Index, bool Checked) const;
    // The test's name followed by Text, drawn in the colour of State.
    void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State);
    // The answer to the tree's NM_CUSTOMDRAW.
    [[nodiscard]] LRESULT Draw(NMTVCUSTOMDRAW& Draw) const;

    // The test or the suite an item of the tree stands for.
    [[nodiscard]] std::optional<TTestTree::TIndex> TestOf(HTREEITEM Item) const;
    [[nodiscard]] std::optional<std::size_t> SuiteOf(HTREEITEM Item) const;

private:
    struct TTestRow {
        HTREEITEM Item = nullptr;
        std::wstring Name;
        // The state it was last shown in, which picks its colour when it is drawn.
        TTestTree::TState State = TTestTree::TState::NotRun;
    };
    struct TSuiteRow {
        HTREEITEM Item = nullptr;
        std::vector<TTestRow> Tests;
    };

    [[nodiscard]] const TTestRow& Row(TTestTree::TIndex Index) const
    {
        return FRows.at(Index.Suite).Tests.at(Index.Test);
    }
    void SetCheck(HTREEITEM Item, TTestTree::TCheck Check) const;

    HWND FTree;
    TCheckImages FCheckImages;
    std::vector<TSuiteRow> FRows;
};

} // namespace quenby
