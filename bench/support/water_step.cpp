/*
 * Alternates a timed add and render with a removal and render while timing is paused.
 */
#include "support/water_step.h"

#include "data/app_state/app_state.h"
#include "support/page_bench.h"

void timeWaterLogged(benchmark::State& bench, AppState& app, QWidget* window)
{
    for (auto _ : bench) {
        app.addWater(app.today(), 250);
        renderFrame(window);
        bench.PauseTiming();
        app.removeWater(*app.waterEntries(app.today()).last());
        // Without this frame, the refresh the removal posted would be charged to the next timed
        // one.
        renderFrame(window);
        bench.ResumeTiming();
    }
}
