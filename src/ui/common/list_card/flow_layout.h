#pragma once
// Lays its items out left to right, starting a new row when the next one does not fit:
// the wrap of chips. An item wider than the whole row is narrowed to it. Filling rows, the
// items of each row share its spare width (buttons side by side that stack when they do not
// fit).

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

#include <vector>

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 4);
    ~FlowLayout() override;

    // Where items of `sizes` go in a row `width` wide starting at (0, 0).
    static std::vector<QRect> arrange(const std::vector<QSize>& sizes, int width, int horizontalSpacing,
                                      int verticalSpacing, bool fillRows = false);

    void setFillsRows(bool fill);

    int horizontalSpacing() const { return hSpacing_; }
    int verticalSpacing() const { return vSpacing_; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<QSize> visibleSizes() const;

    QList<QLayoutItem*> items_;
    int hSpacing_;
    int vSpacing_;
    bool fillRows_ = false;
};
