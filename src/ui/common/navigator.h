#pragma once
// The window-level stack of pages over the shell. The root (the shell) stays at the bottom;
// push() shows a page over it, and the opener is called back once, when that page closes:
// with the value it closed with, or with nothing (Back, Esc, popToRoot, a value of another
// type). Pages below the top keep their state. Nothing here runs a nested event loop.
//
//     Navigator::of(this)->push<double>(new WeightPage, guarded(this, [this](std::optional<double> kg) {
//         if (kg) ...;
//     }));
//
// The callback runs after the page is taken off the stack, so it may push again.

#include <QPointer>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>
#include <vector>

class QStackedLayout;
class Page;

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
    template <class T>
    void push(Page* page, std::function<void(std::optional<T>)> onResult);
    void pushAny(Page* page, AnyResult onResult);

    // Pages over the root, and the one on top (null with none).
    int depth() const { return int(entries_.size()); }
    Page* top() const;

    // Closes every page, the top first, each without a value.
    void popToRoot();

Q_SIGNALS:
    void depthChanged(int depth);

private:
    friend class Page;
    struct Entry {
        Page* page; // leaves the list when it closes or is destroyed
        AnyResult onResult;
        QPointer<QWidget> focusBefore; // given back when the page closes
    };

    // Closes `page` and every page above it; those above close without a value.
    void close(Page* page, std::optional<std::any> value);
    void forget(QObject* page);
    void showTop();
    static void warnWrongType(const std::any& value, const char* expected);

    QStackedLayout* stack_;
    QPointer<QWidget> root_;
    std::vector<Entry> entries_;
};

template <class T>
void Navigator::push(Page* page, std::function<void(std::optional<T>)> onResult)
{
    pushAny(page, [onResult = std::move(onResult)](std::optional<std::any> value) {
        if (!onResult)
            return;
        if (value) {
            if (const T* typed = std::any_cast<T>(&*value)) {
                onResult(*typed);
                return;
            }
            warnWrongType(*value, typeid(T).name());
        }
        onResult(std::nullopt);
    });
}
