#pragma once
// A heading between the parts of a page: the title (a heading for assistive technology)
// taking the free width, and optionally a text button at the end. 16 above, 8 below.

#include <QWidget>

class QLabel;
class QPushButton;

class SectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit SectionHeader(const QString& title, const QString& actionLabel = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // An empty label removes the button.
    void setActionLabel(const QString& label);
    QPushButton* actionButton() const { return action_; }

Q_SIGNALS:
    void actionTriggered();

private:
    QLabel* title_;
    QPushButton* action_;
};
