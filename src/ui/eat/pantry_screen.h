#pragma once
// "Ingredients I Have": the ingredients the user has at home, chosen from the recipes'
// common ingredients or typed in. Every change is saved at once; What Can I Eat matches
// recipes against the list.

#include "ui/common/page/page.h"

class FilterChips;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RemovableChips;
class SectionHeader;

class PantryScreen : public Page {
    Q_OBJECT
public:
    explicit PantryScreen(QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* doneButton() const { return done_; }
    RemovableChips* selectedChips() const { return selected_; }
    FilterChips* commonChips() const { return common_; }

private:
    void refresh();
    void rebuildCommonChips(const QStringList& pantry);
    void toggle(const QString& item);
    void addOwn();

    QLineEdit* field_;
    QPushButton* add_;
    QPushButton* clear_;
    QPushButton* done_;
    SectionHeader* selectedHeader_;
    RemovableChips* selected_;
    QVBoxLayout* commonColumn_;
    FilterChips* common_ = nullptr;
    QStringList shownCommon_; // the common ingredients the chips show, in chip order
};
