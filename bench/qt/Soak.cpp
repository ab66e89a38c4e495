// Soak: Quenby's real window, presenter and service driven for a long time on the offscreen
// platform, printing resident memory and live objects as it goes. Two runs:
//   - a million clicks on Button1 cycling through sums, quotients and every kind of refusal;
//   - rounds of 100 nested triads opened one from another and closed again, driven by timers
//     from inside each modal loop.
// It prints figures only; it fails (exit 1) only when objects are left alive after a run.
//   QuenbySoak [clicks] [rounds]        (defaults: 1000000 and 5)
#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/support/QtText.h"
#include "runtime/LiveObjects.h"
#include "tests/support/qt/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace quenby;

namespace {

// Resident memory in KiB, after handing freed memory back so that only what is held counts.
long ResidentKiB()
{
    malloc_trim(0);
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line)) {
        if (Line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(Line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

double MiB(long KiB) { return static_cast<double>(KiB) / 1024.0; }

struct TCalculation {
    std::u16string First;
    QString Operator;
    std::u16string Second;
};

// Operands every operator takes: decimals, a wrap-around, hexadecimal.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 3> Operands = {{
    {u"12", u"30"},
    {u"-7", u"2147483647"},
    {u"$FFFF", u"0x10001"},
}};

// Each operand pair with each operator the list shows, then each kind of refusal, so every road
// through DoCalc runs.
std::vector<TCalculation> Calculations(const QComboBox& Operators)
{
    std::vector<TCalculation> All;
    for (const auto& [First, Second] : Operands) {
        for (int Operator = 0; Operator < Operators.count(); ++Operator) {
            All.push_back({First, Operators.itemText(Operator), Second});
        }
    }
    All.push_back({u"1", QStringLiteral("Div"), u"0"});
    All.push_back({u"abc", QStringLiteral("Add"), u"1"});
    All.push_back({u" 5", QStringLiteral("Mul"), u"5 "});
    All.push_back({u"2147483648", QStringLiteral("Sub"), u""});
    return All;
}

bool Clicks(QWidget& Window, long Count)
{
    auto* First = test::Control<QLineEdit>(Window, "EditFirstOp");
    auto* Second = test::Control<QLineEdit>(Window, "EditSecondOp");
    auto* Operators = test::Control<QComboBox>(Window, "ComboOperators");
    auto* DoCalc = test::Control<QPushButton>(Window, "Button1");
    const std::vector<TCalculation> Rows = Calculations(*Operators);
    const int32_t LiveAtStart = TLiveObjects::Total();
    long Warm = 0;
    for (long I = 0; I < Count; ++I) {
        const TCalculation& Calculation = Rows[static_cast<std::size_t>(I) % Rows.size()];
        First->setText(ToQString(Calculation.First));
        Second->setText(ToQString(Calculation.Second));
        Operators->setCurrentIndex(Operators->findText(Calculation.Operator));
        DoCalc->click();
        if (I % 1000 == 0) {
            QCoreApplication::processEvents();
        }
        if (I + 1 == Count / 100) {
            Warm = ResidentKiB();
        }
        if ((I + 1) % (Count / 4 == 0 ? 1 : Count / 4) == 0) {
            std::printf("soak: %ld clicks, RSS %.1f MiB, live objects %d\n", I + 1, MiB(ResidentKiB()),
                        TLiveObjects::Total());
        }
    }
    const long End = ResidentKiB();
    std::printf("soak: %ld clicks: RSS %.1f MiB after the first 1%%, %.1f MiB at the end (%+.1f MiB, %.2f bytes "
                "per click); live objects %d -> %d\n",
                Count, MiB(Warm), MiB(End), MiB(End - Warm),
                static_cast<double>(End - Warm) * 1024.0 / static_cast<double>(Count), LiveAtStart,
                TLiveObjects::Total());
    return TLiveObjects::Total() == LiveAtStart;
}

// Opens Depth triads one from another, then closes them from the top down. Each step is a
// timer that fires inside the modal loop of the window opened last; nothing is left queued when
// the first one has closed.
void NestedTriads(QWidget& Main, int Depth)
{
    auto OpenFrom = [](QWidget* Window) { test::Control<QPushButton>(*Window, "Button2")->click(); };
    int Shown = 0;
    std::function<void()> Close = [&] {
        if (--Shown > 0) {
            QTimer::singleShot(0, Close);
        }
        QApplication::activeModalWidget()->close();
    };
    std::function<void()> Open = [&] {
        ++Shown;
        QTimer::singleShot(0, Shown < Depth ? Open : Close);
        if (Shown < Depth) {
            OpenFrom(QApplication::activeModalWidget());
        }
    };
    QTimer::singleShot(0, Open);
    OpenFrom(&Main);
}

bool Rounds(QWidget& Main, int Count)
{
    constexpr int Depth = 100;
    const int32_t LiveAtStart = TLiveObjects::Total();
    const long Start = ResidentKiB();
    long AfterFirst = Start;
    for (int Round = 1; Round <= Count; ++Round) {
        NestedTriads(Main, Depth);
        const long Now = ResidentKiB();
        if (Round == 1) {
            AfterFirst = Now;
        }
        std::printf("soak: round %d of %d nested triads: RSS %.1f MiB, live objects %d\n", Round, Depth, MiB(Now),
                    TLiveObjects::Total());
    }
    const long End = ResidentKiB();
    std::printf("soak: %d rounds of %d nested triads: RSS %.1f MiB before, %.1f MiB after the first round, "
                "%.1f MiB at the end (%+.1f MiB since the first round); live objects %d -> %d\n",
                Count, Depth, MiB(Start), MiB(AfterFirst), MiB(End), MiB(End - AfterFirst), LiveAtStart,
                TLiveObjects::Total());
    return TLiveObjects::Total() == LiveAtStart;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    const long ClickCount = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1'000'000;
    const int RoundCount = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 5;

    bool Clean = true;
    {
        TfrmCalculatorView Main;
        Ref<ICalculatorPresenter> Presenter =
            Make<TCalculatorPresenter>(Query<ICalculatorView>(&Main), Make<TCalculatorService>());
        Main.show();
        Clean = Clicks(Main, ClickCount) && Clean;
        Clean = Rounds(Main, RoundCount) && Clean;
    }
    if (TLiveObjects::Total() != 0) {
        std::printf("soak: %d objects alive after the main triad is gone\n", TLiveObjects::Total());
        Clean = false;
    }
    return Clean ? 0 : 1;
}
