#pragma once
// The widgets under a view at one moment, to tell after a refresh whether it kept them: how
// many of them are gone, and how many widgets are new.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

class WidgetSnapshot {
public:
    explicit WidgetSnapshot(const QWidget* root) : root_(root)
    {
        for (QWidget* w : root->findChildren<QWidget*>())
            widgets_.append(w);
    }

    // Of the widgets then, those deleted since (deferred deletions done first).
    qsizetype gone() const
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::count_if(widgets_.begin(), widgets_.end(), [](const QPointer<QWidget>& w) { return !w; });
    }
    // The widgets under the view now that were not there then.
    qsizetype made() const { return root_->findChildren<QWidget*>().size() - (widgets_.size() - gone()); }

private:
    const QWidget* root_;
    QList<QPointer<QWidget>> widgets_;
};
