#pragma once
// One page of the first-run setup: a column of views built when the step is entered, which
// refresh() brings up to date in place after every answer (a field being typed in is never
// made anew, so its focus and cursor stay).

#include <QWidget>

class QLabel;
class QVBoxLayout;

class OnboardingStep : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingStep(QWidget* parent = nullptr);

    virtual void refresh() {}

protected:
    QVBoxLayout* column() const { return column_; }
    // The paragraph most steps open with, 16 above what follows.
    void addLead(const QString& text);
    // A heading of a group of controls.
    QLabel* addHeading(const QString& text);

private:
    QVBoxLayout* column_;
};
