#pragma once
// A wrap of chips, one per text, each with a small remove button (8 between chips, 4
// between rows); hidden while it holds none. A remove button emits removeClicked with its
// chip's text; the owner decides what removing means and shows the new list.

#include <QStringList>
#include <QWidget>

class FlowLayout;

class RemovableChips : public QWidget {
    Q_OBJECT
public:
    explicit RemovableChips(const QStringList& texts = {}, QWidget* parent = nullptr);

    void setTexts(const QStringList& texts);
    const QStringList& texts() const { return texts_; }

Q_SIGNALS:
    void removeClicked(const QString& text);

private:
    QStringList texts_;
    FlowLayout* flow_;
};
