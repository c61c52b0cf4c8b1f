#pragma once
// The console table, plus the fastest repetition of each benchmark for the ratios a
// benchmark prints at its end: on a busy machine the slower repetitions mostly
// measure the other programs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class FastestRunReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            // In milliseconds whatever unit the benchmark reports in.
            const double time = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            auto [it, added] = times_.emplace(run.run_name.function_name, time);
            if (!added && time < it->second)
                it->second = time;
        }
    }

    // The fastest time of a benchmark in milliseconds, or 0 when it did not run.
    double fastest(const std::string& name) const
    {
        const auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second;
    }

    // fastest(a) / fastest(b), or 0 when either did not run.
    double ratio(const std::string& a, const std::string& b) const
    {
        const double den = fastest(b);
        return den > 0 ? fastest(a) / den : 0;
    }

private:
    std::map<std::string, double> times_;
};

// Runs the benchmarks registered in this program (with its command-line options) through
// `reporter`, so that their fastest times can be compared afterwards.
inline void runBenchmarks(int& argc, char** argv, FastestRunReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// Prints "<what>: <ratio>x (<measured> ms vs <baseline> ms)", and the measured time per step when `steps` is above 0.
// Prints nothing when either did not run (a --benchmark_filter left it out).
inline void printRatio(const FastestRunReporter& reporter, const char* measured, const char* baseline, const char* what,
                       int steps = 0)
{
    const double time = reporter.fastest(measured);
    const double base = reporter.fastest(baseline);
    if (time <= 0 || base <= 0)
        return;
    std::printf("%s: %.2fx (%.2f ms vs %.2f ms)", what, time / base, time, base);
    if (steps > 0)
        std::printf(", %.2f ms per step over %d steps", time / steps, steps);
    std::printf("\n");
}

// Opens the lines of printAgainstFloor.
inline void printFloorHeading()
{
    std::printf("\nEach step / the same window repainted as it stands (aim: 3x at most):\n");
}

// Prints "<what>: <ratio>x (<measured per step> ms vs <floor> ms)", the time of one step of
// `measured` (of `steps` steps) against `floor`, the repaint of the same window as it stands.
// Prints nothing when either did not run.
inline void printAgainstFloor(const FastestRunReporter& reporter, const char* measured, const char* floor,
                              const char* what, int steps = 1)
{
    const double step = reporter.fastest(measured) / steps;
    const double base = reporter.fastest(floor);
    if (step <= 0 || base <= 0)
        return;
    std::printf("%s: %.2fx (%.2f ms vs %.2f ms)\n", what, step / base, step, base);
}
