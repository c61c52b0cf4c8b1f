#pragma once
// The small views of the recipe page: a tinted pill of a time or count, a fact with a
// muted icon beside its title and its text under it, the numbered circle of a direction
// step and the dot before an ingredient line.

#include "ui/common/text_icon/material_icon.h"

#include <QString>
#include <QWidget>

class QLabel;

class RecipePill : public QWidget {
    Q_OBJECT
public:
    RecipePill(MaterialIcon icon, const QString& label, QWidget* parent = nullptr);

    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_;
};

class RecipeFact : public QWidget {
    Q_OBJECT
public:
    RecipeFact(MaterialIcon icon, const QString& title, const QString& text, QWidget* parent = nullptr);

    QString title() const;
    QString text() const;

private:
    QLabel* title_;
    QLabel* text_;
};

// A filled circle in the primary colour with the number in bold on-primary figures, heard as
// "Step 2".
class StepNumber : public QWidget {
    Q_OBJECT
public:
    static constexpr int diameter = 26; // beside text of the normal size; it grows with the text

    explicit StepNumber(int number, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    int diameter_;
};

// The small dot in the primary colour before an ingredient line.
class LineDot : public QWidget {
    Q_OBJECT
public:
    explicit LineDot(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
