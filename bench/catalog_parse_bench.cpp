// Start-up cost of the catalog: Catalog::parse of the shipped assets against the
// bare decoding of the same bytes by QJsonDocument (no records built). Prints the ratio.
#include "data/catalog/catalog.h"

#include <QFile>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

QByteArray asset(const char* name)
{
    QFile file(QStringLiteral(":/assets/data/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read asset %s\n", name);
        std::exit(1);
    }
    return file.readAll();
}

const QByteArray& recipesText()
{
    static const QByteArray text = asset("recipes.json");
    return text;
}

const QByteArray& foodsText()
{
    static const QByteArray text = asset("foods.json");
    return text;
}

void QJsonDocumentBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        QJsonDocument recipes = QJsonDocument::fromJson(recipesText());
        QJsonDocument foods = QJsonDocument::fromJson(foodsText());
        benchmark::DoNotOptimize(recipes);
        benchmark::DoNotOptimize(foods);
    }
}
BENCHMARK(QJsonDocumentBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5);

void CatalogParse(benchmark::State& state)
{
    for (auto _ : state) {
        Catalog catalog = Catalog::parse(recipesText(), foodsText());
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(CatalogParse)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The console table, then the one figure that matters. The fastest repetition of each
// stands for it: on a busy machine the others mostly measure the other programs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.GetAdjustedRealTime();
            auto [it, added] = times.emplace(run.run_name.function_name, time);
            if (!added && time < it->second)
                it->second = time;
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto baseline = reporter.times.find("QJsonDocumentBaseline");
    const auto parse = reporter.times.find("CatalogParse");
    if (baseline != reporter.times.end() && parse != reporter.times.end() && baseline->second > 0)
        std::printf("Catalog::parse / QJsonDocument::fromJson: %.2fx (aim: at most 2x)\n",
                    parse->second / baseline->second);
    return 0;
}
