#pragma once
// One article: its title and summary, each section's heading, paragraph and bullets, and
// the health disclaimer at the end. Opened from the Learn list and from search results.

#include "data/content/articles.h"
#include "ui/common/page/page.h"

class ArticleScreen : public Page {
    Q_OBJECT
public:
    explicit ArticleScreen(const Article& article, QWidget* parent = nullptr);
};
