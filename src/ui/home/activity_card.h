#pragma once
// Water, exercise and steps of the day as three tiles, with the quick water chip and
// "Log weight" under them.

#include "ui/common/page/state_view.h"

class QLabel;
class QPushButton;
class TapSurface;

class ActivityCard : public StateView {
    Q_OBJECT
public:
    explicit ActivityCard(const QString& date, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    // A tile's surface, read as "<label>, <value>", and its value line.
    struct Tile {
        TapSurface* surface = nullptr;
        QString label;
        QLabel* value = nullptr;
        void show(const QString& text) const;
    };

    Tile water_;
    Tile exercise_;
    Tile steps_;
    QPushButton* waterChip_ = nullptr;
};
