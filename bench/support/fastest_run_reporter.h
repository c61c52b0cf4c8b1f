#pragma once
// The console table, plus the fastest repetition of each benchmark for the ratios a
// benchmark prints at its end: on a busy machine the slower repetitions mostly
// measure the other programs.

#include <benchmark/benchmark.h>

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
            const double time = run.GetAdjustedRealTime();
            auto [it, added] = m_times.emplace(run.run_name.function_name, time);
            if (!added && time < it->second)
                it->second = time;
        }
    }

    // The fastest time of a benchmark in its own unit, or 0 when it did not run.
    double fastest(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0 : it->second;
    }

    // fastest(a) / fastest(b), or 0 when either did not run.
    double ratio(const std::string& a, const std::string& b) const
    {
        const double den = fastest(b);
        return den > 0 ? fastest(a) / den : 0;
    }

private:
    std::map<std::string, double> m_times;
};
