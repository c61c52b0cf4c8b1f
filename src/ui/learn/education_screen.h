#pragma once
// "Learn": the built-in articles, one card each; a card opens the article.

#include "ui/common/page/page.h"

class EducationScreen : public Page {
    Q_OBJECT
public:
    explicit EducationScreen(QWidget* parent = nullptr);
};
