#pragma once
// The smaller cards of the Progress tab.

#include "ui/common/list_card/section_card.h"
#include "ui/common/page/state_view.h"

#include "domain/models/enums.h"

#include <optional>

class BarChart;

// The kcal of each of the last seven days, oldest first, against the kcal target.
class CaloriesCard : public StateView {
    Q_OBJECT
public:
    explicit CaloriesCard(QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    BarChart* chart_ = nullptr;
};

// Ways to review the plan while the weight has stayed level; the tab shows it only then.
class TrendCheckCard : public SectionCard {
    Q_OBJECT
public:
    explicit TrendCheckCard(QWidget* parent = nullptr);
};

// The starting and the current body style side by side, with "Update" to choose anew.
class BodyStyleCard : public StateView {
    Q_OBJECT
public:
    static constexpr int pictureHeight = 170;
    static constexpr int pictureDecodeWidth = 240;

    explicit BodyStyleCard(QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    // Keeps the pictures while the styles they show stay.
    bool showState(AppState& state) override;

private:
    struct Shown {
        std::optional<BodyStyle> start;
        std::optional<BodyStyle> current;
        Sex sex = Sex::female;
        bool operator==(const Shown&) const = default;
    };
    static Shown shownFor(const AppState& state);

    Shown shown_;
};

// The rows that open the weekly summary and the achievements.
QWidget* makeProgressLinksCard(QWidget* parent);
