#pragma once
// For the tests that look at the picture tool's screens (tools/screens): one stage for the
// suite, since writing its data costs seconds, and the screens found by name.
#include "screen_stage.h"

#include <gtest/gtest.h>

#include <memory>

template <typename Param>
class StagedScreensTest : public ::testing::TestWithParam<Param> {
protected:
    static void SetUpTestSuite() { stage() = std::make_unique<ScreenStage>(); }
    static void TearDownTestSuite() { stage().reset(); }
    static std::unique_ptr<ScreenStage>& stage()
    {
        static std::unique_ptr<ScreenStage> shared;
        return shared;
    }
};

inline const ScreenEntry& screenNamed(const char* name)
{
    for (const ScreenEntry& screen : screenList()) {
        if (screen.name == QLatin1String(name))
            return screen;
    }
    ADD_FAILURE() << "no screen " << name;
    return screenList().front();
}
