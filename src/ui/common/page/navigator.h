#pragma once
// The window-level stack of pages over the shell. The root (the shell) stays at the bottom;
// push() shows a page over it, and the opener is called back once, when that page closes:
// with the value it closed with, or with nothing (Back, Esc, popToRoot), and the page is
// deleted (a kept page, kept_page.h, is hidden for its next open instead). Only a ResultPage
// closes with a value, and the callback must take exactly its Result type: anything else
// does not compile. Pages below the top keep their state. Nothing here runs a nested event
// loop.
//
//     Navigator::of(this)->push(new WeightPage, guarded(this, [this](std::optional<double> kg) {
//         if (kg) ...;
//     }));
//
// The callback runs after the page is taken off the stack, so it may push again.
//
// The focus goes to a page's first control when it opens, and back to the control that
// opened it when it closes; where that control is gone, to the first control of the page in
// view. A new root takes the focus the same way.

#include <QPointer>
#include <QWidget>

#include <any>
#include <concepts>
#include <functional>
#include <optional>
#include <vector>

class QStackedLayout;
class Page;

// A page type that closes with a value of type T (see result_page.h).
template <class P, class T>
concept ClosesWith = std::derived_from<P, Page> && requires
{
    typename P::Result;
} && std::same_as<typename P::Result, T>;
template <class P>
concept HasResult = std::derived_from<P, Page> && requires
{
    typename P::Result;
};

class Navigator : public QWidget {
    Q_OBJECT
public:
    using AnyResult = std::function<void(std::optional<std::any>)>;

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // The navigator of the window that `context` is in; null outside any.
    static Navigator* of(const QWidget* context);

    // The bottom of the stack; the navigator owns it and deletes the previous one.
    void setRoot(QWidget* root);
    QWidget* root() const { return root_; }

    // Shows `page` on top; the navigator owns it from here on.
    void push(Page* page);
    // The same, calling `onResult` back with the page's value or nothing. The result type
    // may be named (push<Targets>(...)) or taken from the page.
    template <class T, class P>
    requires ClosesWith<P, T>
    void push(P* page, std::function<void(std::optional<T>)> onResult);
    template <HasResult P>
    void push(P* page, std::function<void(std::optional<typename P::Result>)> onResult);

    // Pages over the root, and the one on top (null with none).
    int depth() const { return int(entries_.size()); }
    Page* top() const;

    // Closes every page, the top first, each without a value.
    void popToRoot();

    // The page in view: the top one, else the root's tab in sight, else the root.
    QWidget* shownPage() const;
    // Gives the focus to the first control of the page in view: where the focus goes when
    // the control that held it went away with what closed (a page, a sheet, a message).
    void focusShownPage();

Q_SIGNALS:
    void depthChanged(int depth);

private:
    friend class Page;
    struct Entry {
        Page* page; // leaves the list when it closes or is destroyed
        AnyResult onResult;
        QPointer<QWidget> focusBefore; // given back when the page closes
    };

    void pushAny(Page* page, AnyResult onResult);
    // Closes `page` and every page above it; those above close without a value.
    void close(Page* page, std::optional<std::any> value);
    void forget(QObject* page);
    void showTop();
    static void warnWrongType(const std::any& value, const char* expected);

    QStackedLayout* stack_;
    QPointer<QWidget> root_;
    std::vector<Entry> entries_;
};

template <class T, class P>
requires ClosesWith<P, T>
void Navigator::push(P* page, std::function<void(std::optional<T>)> onResult)
{
    pushAny(page, [onResult = std::move(onResult)](std::optional<std::any> value) {
        if (!onResult)
            return;
        if (value) {
            if (const T* typed = std::any_cast<T>(&*value)) {
                onResult(*typed);
                return;
            }
            warnWrongType(*value, typeid(T).name()); // a ResultPage cannot get here
        }
        onResult(std::nullopt);
    });
}

template <HasResult P>
void Navigator::push(P* page, std::function<void(std::optional<typename P::Result>)> onResult)
{
    push<typename P::Result, P>(page, std::move(onResult));
}
