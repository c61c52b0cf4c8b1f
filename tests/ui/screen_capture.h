#pragma once
// Pictures of views for a person to look at: <build>/screens/<name>.png.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

inline QString screenPath(const QString& name)
{
    const QString dir = QStringLiteral(TANDELO_BINARY_DIR "/screens");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

inline void saveScreen(QWidget& widget, const QString& name)
{
    const QString path = screenPath(name);
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

// A plain page of `width` holding the views in a column, as a screen would show them.
class ScreenPage : public QWidget {
public:
    explicit ScreenPage(int width, int spacing = 12)
    {
        setAutoFillBackground(true);
        column_ = new QVBoxLayout(this);
        column_->setContentsMargins(16, 16, 16, 16);
        column_->setSpacing(spacing);
        setFixedWidth(width);
    }
    template <typename W>
    W* add(W* widget, Qt::Alignment alignment = {})
    {
        column_->addWidget(widget, 0, alignment);
        return widget;
    }
    QVBoxLayout* column() const { return column_; }
    // Lays the page out at its natural height for its width.
    void settle()
    {
        column_->activate();
        resize(width(), column_->totalHeightForWidth(width()) > 0 ? column_->totalHeightForWidth(width())
                                                                  : sizeHint().height());
        show();
    }

private:
    QVBoxLayout* column_;
};
