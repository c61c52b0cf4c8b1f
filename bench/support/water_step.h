#pragma once
// The step the water benchmarks time: 250 mL logged today and the window's next frame
// painted, then taken back untimed, so that every iteration starts from the same day.
#include <benchmark/benchmark.h>

class AppState;
class QWidget;

void timeWaterLogged(benchmark::State& bench, AppState& app, QWidget* window);
