// Start-up cost of the catalog: Catalog::parse of the shipped assets against the
// bare decoding of the same bytes by QJsonDocument (no records built). Prints the ratio.
#include "data/catalog/catalog.h"
#include "support/fastest_run_reporter.h"

#include <QFile>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Reads a whole asset from Qt's resource system, where the ":/" prefix leads: "foods.json" becomes
// ":/assets/data/foods.json", which has to be registered in this program.
QByteArray asset(const char* name)
{
    QFile file(QStringLiteral(":/assets/data/") + QLatin1String(name));
    // Ends the whole run, because empty bytes would decode to a null document and leave the
    // baseline with no work to time.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read asset %s\n", name);
        std::exit(1);
    }
    return file.readAll();
}

// The function-local static is filled on the first call and lives until exit, so later iterations
// and the other benchmark get the same bytes without another read.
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
        // Nothing else uses the result, so this keeps the compiler from dropping the decoding
        // being timed.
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

} // namespace

int main(int argc, char** argv)
{
    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    // Has to follow the run that feeds the reporter; both names must match the functions
    // registered with BENCHMARK, so rename them together.
    printRatio(reporter, "CatalogParse", "QJsonDocumentBaseline", "Catalog::parse / QJsonDocument::fromJson");
    return 0;
}
