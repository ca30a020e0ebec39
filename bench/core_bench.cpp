// SPDX-License-Identifier: GPL-3.0-or-later
// The pure operations against what the standard library does in one call for the same
// number: the number texts against std::to_chars, the input reading against std::from_chars.
// Each benchmark cycles through a small table of typical inputs, so that neither side is
// measured on one branch the predictor has learnt.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ratio_table.h"
#include "core/colour_code.h"
#include "core/number_input.h"
#include "core/number_text.h"
#include "led/led_calculator.h"

namespace {

using ohmrix::BandCount;

constexpr double kTargetRatio = 3.0;

// Resistances in ohms, from below one ohm to teraohms.
constexpr std::array<double, 8> kResistances{0.47, 47, 470, 4700, 680000, 2.2e6, 1.5e9, 3.3e12};
// Typed numbers with the German separator, and the same numbers as from_chars reads them.
constexpr std::array<std::string_view, 8> kTypedNumbers{"12",  "4,7", "0.02",  "220",
                                                        "3,3", "1e3", "-0,25", "2,2E-3"};
constexpr std::array<std::string_view, 8> kPlainNumbers{"12",  "4.7", "0.02",  "220",
                                                        "3.3", "1e3", "-0.25", "2.2E-3"};
// Resistances in ohms for the colour code, with 4 and with 5 rings.
struct CodedValue {
    double value;
    BandCount bandCount;
};
constexpr std::array<CodedValue, 8> kCodedValues{{
    {4700, BandCount::Four},
    {220, BandCount::Five},
    {1e6, BandCount::Four},
    {0.47, BandCount::Five},
    {33000, BandCount::Four},
    {1.5, BandCount::Five},
    {8.2e8, BandCount::Four},
    {56.2, BandCount::Five},
}};

const std::array<ohmrix::LedCalculatorInput, 4> kLedInputs{{
    {"5", "2", "20", true, 5},
    {"12", "3,2", "15", true, 3},
    {"9", "1,8", "10", true, 6},
    {"24", "2,1", "25", true, 0},
}};
// The same three numbers of each input as from_chars reads them.
constexpr std::array<std::array<std::string_view, 3>, 4> kLedPlainNumbers{{
    {"5", "2", "20"},
    {"12", "3.2", "15"},
    {"9", "1.8", "10"},
    {"24", "2.1", "25"},
}};

// One std::to_chars call writing value with one decimal, the format the number texts use.
void ToCharsFixed(double value) {
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 1);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::DoNotOptimize(buffer.data());
}

double FromChars(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Runs operation on the entries of table in turn.
template <typename Table, typename Operation>
void Cycle(benchmark::State& state, const Table& table, Operation operation) {
    size_t i = 0;
    for (auto _ : state) {
        operation(table[i++ % table.size()]);
    }
}

void FormatMultiple(benchmark::State& state) {
    Cycle(state, kResistances, [](double value) {
        benchmark::DoNotOptimize(ohmrix::FormatWithMultiplePrefix(value, ','));
    });
}
BENCHMARK(FormatMultiple);

void FormatMultipleBaseline(benchmark::State& state) {
    Cycle(state, kResistances, ToCharsFixed);
}
BENCHMARK(FormatMultipleBaseline);

void ParseInput(benchmark::State& state) {
    Cycle(state, kTypedNumbers, [](std::string_view text) {
        benchmark::DoNotOptimize(ohmrix::ParseDecimalInput(text, ','));
    });
}
BENCHMARK(ParseInput);

void ParseInputBaseline(benchmark::State& state) {
    Cycle(state, kPlainNumbers,
          [](std::string_view text) { benchmark::DoNotOptimize(FromChars(text)); });
}
BENCHMARK(ParseInputBaseline);

void LedResistor(benchmark::State& state) {
    Cycle(state, kLedInputs, [](const ohmrix::LedCalculatorInput& input) {
        ohmrix::LedOutcome outcome = ohmrix::ComputeLedResistor(input, ',');
        benchmark::DoNotOptimize(outcome);
    });
}
BENCHMARK(LedResistor);

// The computation reads three numbers and writes eleven number texts (two for the resistor
// it computes, three for the E12 one, six for the tolerance ranges): its baseline is one
// standard call for each of them.
void LedResistorBaseline(benchmark::State& state) {
    Cycle(state, kLedPlainNumbers, [](const std::array<std::string_view, 3>& numbers) {
        const double supply = FromChars(numbers[0]);
        const double led = FromChars(numbers[1]);
        const double milliamperes = FromChars(numbers[2]);
        const double quantity = (supply - led) / milliamperes;
        for (int text = 0; text < 11; ++text) {
            ToCharsFixed(quantity + text);
        }
    });
}
BENCHMARK(LedResistorBaseline);

void ColourCode(benchmark::State& state) {
    Cycle(state, kCodedValues, [](const CodedValue& coded) {
        benchmark::DoNotOptimize(ohmrix::SelectColourCode(coded.value, coded.bandCount, false));
    });
}
BENCHMARK(ColourCode);

// The digits of a colour code are the value's first two or three significant digits: one
// to_chars call in scientific form gives them.
void ColourCodeBaseline(benchmark::State& state) {
    Cycle(state, kCodedValues, [](const CodedValue& coded) {
        std::array<char, 64> buffer;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), coded.value,
                                          std::chars_format::scientific,
                                          coded.bandCount == BandCount::Four ? 1 : 2);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buffer.data());
    });
}
BENCHMARK(ColourCodeBaseline);

// Prints as the console reporter does and keeps each benchmark's median CPU time.
class MedianCollector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians;  // nanoseconds by benchmark name
};

}  // namespace

int main(int argc, char** argv) {
    // Noisy machines: many short repetitions in random order, judged by their medians.
    // Flags given on the command line come later and win.
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=25";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::string minTime = "--benchmark_min_time=0.05";
    for (std::string* flag : {&repetitions, &interleaving, &aggregates, &minTime}) {
        args.push_back(flag->data());
    }
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 2;
    }
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    struct Figure {
        const char* name;
        const char* label;
        double target;
    };
    // ComputeLedResistor computes exactly on the typed decimals, with fractions of big
    // integers, which cost far more than the plain conversions of its baseline; what bounds
    // it is a click's 1 ms budget (the click benchmarks), so its ratio only has to stay well
    // inside that: 20 x its baseline is about 20 us.
    constexpr double kExactLedTargetRatio = 20;
    const std::array<Figure, 4> figures{{
        {"FormatMultiple", "FormatWithMultiplePrefix vs to_chars", kTargetRatio},
        {"ParseInput", "ParseDecimalInput vs from_chars", kTargetRatio},
        {"LedResistor", "ComputeLedResistor vs 3 from_chars+11 to_chars", kExactLedTargetRatio},
        {"ColourCode", "SelectColourCode vs to_chars", kTargetRatio},
    }};
    ohmrix::bench::PrintRatioHeader("Core operations, median CPU time per call");
    int missed = 0;
    for (const auto& [name, label, target] : figures) {
        const auto value = reporter.medians.find(name);
        const auto baseline = reporter.medians.find(std::string(name) + "Baseline");
        if (value == reporter.medians.end() || baseline == reporter.medians.end()) {
            continue;  // filtered out on the command line
        }
        missed +=
            ohmrix::bench::PrintRatioLine(label, value->second, baseline->second, target, "ns") ? 0
                                                                                                : 1;
    }
    return missed == 0 ? 0 : 1;
}
