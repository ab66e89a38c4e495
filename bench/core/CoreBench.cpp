// The calculation core's speed: one DoCalc per operator over a fake view (no window, no log),
// the whole-number conversion against std::from_chars, and the quotient text against
// snprintf("%.2Lf"), each pair on the same inputs.
#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorPresenterU.h"
#include "runtime/Conversions.h"
#include "runtime/Utf.h"
#include "tests/support/CallLog.h"
#include "tests/support/FakeCalculatorService.h"
#include "tests/support/FakeCalculatorView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quenby {
namespace {

// The fastest of the repetitions: on a shared machine the other runs measure the neighbours too.
double Fastest(const std::vector<double>& Runs) { return *std::min_element(Runs.begin(), Runs.end()); }

void DoCalc(benchmark::State& State, const std::u16string& Key)
{
    TCallLog Log;
    Log.SetRecording(false);
    TFakeCalculatorService Service(Log);
    TFakeCalculatorView View(Log);
    Ref<ICalculatorPresenter> Presenter =
        Make<TCalculatorPresenter>(Query<ICalculatorView>(&View), Query<ICalculatorService>(&Service));
    View.FFirstOperand = u"123456";
    View.FSecondOperand = u"789";
    View.FOperators.SetValue(Key);
    for (auto _ : State) {
        Presenter->DoCalc();
    }
    if (View.FErrorBox.FVisible) {
        State.SkipWithError("the calculation failed");
    }
    Presenter = nullptr;
    View.FPresenter = nullptr;
}

// One DoCalc benchmark for each operator, named by what the list shows for it: DoCalc/Add, ...
void RegisterDoCalcs()
{
    for (const TCalculatorOperator& Operator : CalculatorOperators()) {
        benchmark::RegisterBenchmark(("DoCalc/" + ToUtf8(Operator.Shown)).c_str(), [Key = std::u16string(1,
                                                                                                         Operator.Key)](
                                                                                       benchmark::State& State) {
            DoCalc(State, Key);
        })->ComputeStatistics("min", Fastest);
    }
}

constexpr std::size_t Inputs = 1024;

// The benchmarks below each handle all Inputs per iteration.
void CountInputs(benchmark::State& State)
{
    State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Inputs));
}

// Whole numbers of every length and sign, as the user would type them, laid out alike for both
// readers: one buffer of text and a view per number.
template <class Char>
struct TNumberTexts {
    std::basic_string<Char> Pool;
    std::vector<std::basic_string_view<Char>> Views;
};

template <class Char>
const TNumberTexts<Char>& NumberTexts()
{
    static const TNumberTexts<Char> Texts = [] {
        std::mt19937 Random(20261220);
        std::uniform_int_distribution<int32_t> Any(std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max());
        std::uniform_int_distribution<int> Shift(0, 31);
        TNumberTexts<Char> Result;
        std::vector<std::size_t> Lengths;
        for (std::size_t I = 0; I < Inputs; ++I) {
            const std::string Text = std::to_string(Any(Random) >> Shift(Random));
            Result.Pool.append(Text.begin(), Text.end());
            Lengths.push_back(Text.size());
        }
        std::size_t Start = 0;
        for (const std::size_t Length : Lengths) {
            Result.Views.emplace_back(Result.Pool.data() + Start, Length);
            Start += Length;
        }
        return Result;
    }();
    return Texts;
}

void StrToIntDecimal(benchmark::State& State)
{
    for (auto _ : State) {
        for (const std::u16string_view Text : NumberTexts<char16_t>().Views) {
            benchmark::DoNotOptimize(StrToInt(Text));
        }
    }
    CountInputs(State);
}
BENCHMARK(StrToIntDecimal)->ComputeStatistics("min", Fastest);

void FromCharsDecimal(benchmark::State& State)
{
    for (auto _ : State) {
        for (const std::string_view Text : NumberTexts<char>().Views) {
            int32_t Value = 0;
            benchmark::DoNotOptimize(std::from_chars(Text.data(), Text.data() + Text.size(), Value));
            benchmark::DoNotOptimize(Value);
        }
    }
    CountInputs(State);
}
BENCHMARK(FromCharsDecimal)->ComputeStatistics("min", Fastest);

// Quotients of whole numbers, a third each with small, medium and any divisors.
const std::vector<long double>& Quotients()
{
    static const std::vector<long double> Values = [] {
        std::mt19937 Random(20261220);
        std::uniform_int_distribution<int32_t> Any(std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max());
        std::uniform_int_distribution<int32_t> Small(1, 1000);
        std::vector<long double> Result;
        while (Result.size() < Inputs) {
            const int32_t A = Any(Random);
            const int32_t B = Result.size() % 3 == 0 ? Small(Random) : Any(Random) >> (Result.size() % 3 == 1 ? 16 : 0);
            if (B != 0) {
                Result.push_back(static_cast<long double>(A) / static_cast<long double>(B));
            }
        }
        return Result;
    }();
    return Values;
}

void QuotientText(benchmark::State& State)
{
    TFormatSettings Settings;
    // How many of the inputs %.2Lf writes differently (it rounds exact ties to even: 1/8 gives 0.12).
    int Differs = 0;
    for (const long double Q : Quotients()) {
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%.2Lf", Q);
        const std::string Printed(Buffer);
        Differs += FloatToStrFixed(Q, 10, 2, Settings) != std::u16string(Printed.begin(), Printed.end()) ? 1 : 0;
    }
    for (auto _ : State) {
        for (const long double Q : Quotients()) {
            benchmark::DoNotOptimize(FloatToStrFixed(Q, 10, 2, Settings));
        }
    }
    CountInputs(State);
    State.SetLabel(std::to_string(Differs) + " of " + std::to_string(Inputs) + " differ from %.2Lf");
}
BENCHMARK(QuotientText)->ComputeStatistics("min", Fastest);

void PrintfQuotient(benchmark::State& State)
{
    for (auto _ : State) {
        for (const long double Q : Quotients()) {
            char Buffer[64];
            benchmark::DoNotOptimize(std::snprintf(Buffer, sizeof Buffer, "%.2Lf", Q));
            benchmark::ClobberMemory();
        }
    }
    CountInputs(State);
}
BENCHMARK(PrintfQuotient)->ComputeStatistics("min", Fastest);

} // namespace
} // namespace quenby

int main(int argc, char** argv)
{
    quenby::RegisterDoCalcs();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
