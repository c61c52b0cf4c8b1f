#pragma once
// A state over the shipped catalog, installed as the application's state, for the read-only
// pages: Help's questions, About's credits and licences, Terms and Privacy.
#include "data/catalog/catalog.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/common/list_card/expandable_card.h"
#include "ui/common/page/state_access.h"

#include <QList>
#include <QWidget>

#include <memory>

class ReadOnlyPageTest : public UiTest, protected StateFixture {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState(std::make_shared<const Catalog>(Catalog::load()));
        state->load();
        AppScope::install(state.get());
    }
    void TearDown() override
    {
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }
    static QList<ExpandableCard*> cardsOf(QWidget& page) { return page.findChildren<ExpandableCard*>(); }

    std::unique_ptr<AppState> state;
};
