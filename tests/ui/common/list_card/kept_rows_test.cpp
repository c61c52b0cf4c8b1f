// The rows a refresh shows again: which rows stay for which items, where made rows and moved
// rows go in the layout, the children and the Tab order, and that focus stays on a kept row.
#include "ui/common/list_card/kept_rows.h"

#include "support/ui_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// A row that shows one item's text, and takes the focus as a button does.
class ItemRow : public QPushButton {
public:
    using QPushButton::QPushButton;
};

class KeptRowsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        before = new QPushButton(QStringLiteral("before"), window.get());
        column->addWidget(before);
        container = new QWidget(window.get());
        new QVBoxLayout(container);
        column->addWidget(container);
        after = new QPushButton(QStringLiteral("after"), window.get());
        column->addWidget(after);
        window->resize(300, 600);
        window->show();
        // Rows made from now on join the window's focus chain at its end, as in a shown page.
        rows = KeptRows<ItemRow>(container);
    }
    void TearDown() override
    {
        window.reset();
        UiTest::TearDown();
    }

    // Shows one item per key, the key as its text; returns the rows by the keys they show.
    std::map<QString, QPointer<ItemRow>> show(const QStringList& keys)
    {
        made = 0;
        rows.show(
            int(keys.size()), [&keys](int i) { return keys[i]; },
            [this](int) {
                ++made;
                return new ItemRow(container);
            },
            [&keys](ItemRow* row, int i) { row->setText(keys[i]); });
        QApplication::processEvents(); // the layout shows the rows it was given
        std::map<QString, QPointer<ItemRow>> byKey;
        for (int i = 0; i < rows.count(); ++i)
            byKey[keys[i]] = rows.row(i);
        return byKey;
    }
    // The texts of the rows as the layout, the children and the Tab order list them.
    QStringList inLayout() const
    {
        QStringList texts;
        for (int i = 0; i < container->layout()->count(); ++i)
            texts.append(static_cast<ItemRow*>(container->layout()->itemAt(i)->widget())->text());
        return texts;
    }
    QStringList inChildren() const
    {
        QStringList texts;
        for (ItemRow* row : container->findChildren<ItemRow*>(Qt::FindDirectChildrenOnly)) {
            if (!row->isHidden())
                texts.append(row->text());
        }
        return texts;
    }
    QStringList inTabOrder() const
    {
        QStringList texts;
        for (QWidget* w = before->nextInFocusChain(); w && w != after; w = w->nextInFocusChain()) {
            if (auto* row = qobject_cast<QPushButton*>(w); row && container->isAncestorOf(row) && !row->isHidden())
                texts.append(row->text());
            if (texts.size() > 20)
                break;
        }
        return texts;
    }

    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    QWidget* container = nullptr;
    QPushButton* after = nullptr;
    KeptRows<ItemRow> rows;
    int made = 0;
};

TEST_F(KeptRowsTest, RowsStayForTheirKeysAndFollowTheItemsOrder)
{
    const struct {
        const char* what;
        QStringList first;
        QStringList then;
        QStringList kept; // keys whose row is the same object
        int made;
        int gone; // rows of the first list deleted
    } cases[] = {
        {"the same items", {"a", "b", "c"}, {"a", "b", "c"}, {"a", "b", "c"}, 0, 0},
        {"one added in the middle", {"a", "c"}, {"a", "b", "c"}, {"a", "c"}, 1, 0},
        {"one added first", {"b", "c"}, {"a", "b", "c"}, {"b", "c"}, 1, 0},
        {"the order reversed", {"a", "b", "c"}, {"c", "b", "a"}, {"a", "b", "c"}, 0, 0},
        {"one removed", {"a", "b", "c"}, {"a", "c"}, {"a", "c"}, 0, 1},
        {"one removed, one new", {"a", "b", "c"}, {"a", "x", "c"}, {"a", "c"}, 0, 0},
        {"all new, as many", {"a", "b"}, {"x", "y"}, {}, 0, 0},
        {"all new, more", {"a"}, {"x", "y", "z"}, {}, 2, 0},
        {"all new, fewer", {"a", "b", "c"}, {"x"}, {}, 0, 2},
        {"none", {"a", "b"}, {}, {}, 0, 2},
        {"a key twice", {"a", "a"}, {"a", "a", "b"}, {"a"}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rows = KeptRows<ItemRow>(container);
        qDeleteAll(container->findChildren<ItemRow*>());
        const auto first = show(c.first);
        const int madeFirst = made;
        QList<QPointer<ItemRow>> firstRows;
        for (ItemRow* row : container->findChildren<ItemRow*>())
            firstRows.append(row);
        const auto then = show(c.then);
        EXPECT_EQ(madeFirst, c.first.size());
        EXPECT_EQ(made, c.made);
        for (const QString& key : c.kept)
            EXPECT_EQ(then.at(key), first.at(key)) << key.toStdString();
        // Rows left over show the other items; only those beyond what is shown go.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype gone =
            std::count_if(firstRows.begin(), firstRows.end(), [](const QPointer<ItemRow>& row) { return !row; });
        EXPECT_EQ(gone, c.gone);
        EXPECT_EQ(inLayout(), c.then);
        EXPECT_EQ(inChildren(), c.then);
        EXPECT_EQ(inTabOrder(), c.then);
    }
}

TEST_F(KeptRowsTest, ARowNoLongerNeededGoesAfterTheHandlerThatLedThere)
{
    show({QStringLiteral("a"), QStringLiteral("b")});
    const QPointer<ItemRow> b = rows.row(1);
    // The row's own click asks for the list without it.
    QObject::connect(b, &QPushButton::clicked, b, [this] { show({QStringLiteral("a")}); });
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(b); // still there while its handler runs
    EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(inLayout(), QStringList{QStringLiteral("a")});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(b);
    EXPECT_EQ(rows.count(), 1);
}

TEST_F(KeptRowsTest, TheFocusedRowKeepsTheFocusWhenRowsComeAndMove)
{
    show({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const QPointer<ItemRow> b = rows.row(1);
    b->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b->hasFocus());
    show({QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("a")});
    ASSERT_EQ(rows.row(2), b.data());
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), b.data());
    // Tab goes on from it in the order shown, then out of the list.
    QTest::keyClick(b, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rows.row(3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

TEST_F(KeptRowsTest, TheIndexOfARowIsTheItemItShows)
{
    show({QStringLiteral("a"), QStringLiteral("b")});
    ItemRow* a = rows.row(0);
    show({QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(rows.indexOf(a), 1);
    EXPECT_EQ(rows.indexOf(before), -1);
}

} // namespace
