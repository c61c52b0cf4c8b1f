#pragma once
// About: the program's name, version and maker, the health disclaimer, where its data and
// recipes come from (with the live catalog counts), and the open-source licences.

#include "ui/common/page/page.h"

class QLabel;
class QPushButton;

class AboutScreen : public Page {
    Q_OBJECT
public:
    explicit AboutScreen(QWidget* parent = nullptr);

    QLabel* creditsView() const { return credits_; }
    QPushButton* licencesButton() const { return licences_; }

private:
    QLabel* credits_;
    QPushButton* licences_;
};

// The "Data sources and credits" text for a catalog of `recipeCount` recipes and `foodCount`
// reference foods accessed on `accessed`.
QString aboutCreditsText(qsizetype recipeCount, qsizetype foodCount, const QString& accessed);
