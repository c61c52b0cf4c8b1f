#pragma once
// A page that closes with a value of one type. The opener's callback takes that very type,
// checked when it compiles (Navigator::push); a page cannot close with anything else:
//
//     class WeightPage : public ResultPage<double> { ... finish(kg); ... };
//     navigator->push(new WeightPage, guarded(this, [this](std::optional<double> kg) { ... }));
//
// `Base` is the kind of page it is (FormPage for a page that edits something).

#include "ui/common/page/page.h"

#include <any>
#include <utility>

template <class T, class Base = Page>
class ResultPage : public Base {
public:
    using Result = T;
    using Base::Base;

    // Closes the page with `value`; the opener receives it.
    void finish(T value) { this->finishWithValue(std::any(std::move(value))); }
};
