#pragma once
// The events a screen reader is sent, recorded while one of these lives. Qt sends none while
// no assistive technology listens, and the offscreen platform has none: the recorder turns the
// platform's accessibility on (through Qt's platform layer, which has no public header) and
// off again when it goes, and takes every event in place of the platform (or, told so, only
// those the program passes on to it).
#include "ui/common/behaviour/unseen_text_events.h"

#include <QAccessible>
#include <QList>
#include <QPointer>

#include <dlfcn.h>

struct SentAccessibleEvent {
    QPointer<QObject> object;
    QAccessible::Event type;
    int child; // -1: the object itself
};

class AccessibleEventRecorder {
public:
    enum class Take { every, passedOn };

    explicit AccessibleEventRecorder(Take take = Take::every)
    {
        events() = {};
        passedOnOnly() = take == Take::passedOn;
        setPlatformActive(true);
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    ~AccessibleEventRecorder()
    {
        QAccessible::installUpdateHandler(previous_); // the program's own, for the tests after
        setPlatformActive(false);
    }
    AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
    AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

    // Whether Qt sends events now: false where the platform could not be reached.
    static bool active() { return QAccessible::isActive(); }
    const QList<SentAccessibleEvent>& sent() const { return events(); }
    void clear() { events().clear(); }
    // The events of one type, in the order sent.
    QList<SentAccessibleEvent> ofType(QAccessible::Event type) const
    {
        QList<SentAccessibleEvent> out;
        for (const SentAccessibleEvent& e : events())
            if (e.type == type)
                out.append(e);
        return out;
    }

private:
    static QList<SentAccessibleEvent>& events()
    {
        static QList<SentAccessibleEvent> list;
        return list;
    }
    static bool& passedOnOnly()
    {
        static bool only = false;
        return only;
    }
    static void record(QAccessibleEvent* event)
    {
        if (!passedOnOnly() || passesToAssistiveTechnology(*event))
            events().append({event->object(), event->type(), event->child()});
    }
    static void setPlatformActive(bool on)
    {
        // The application's platform integration, and its accessibility (which the offscreen
        // platform takes from the base class).
        auto* integration =
            static_cast<const void**>(dlsym(RTLD_DEFAULT, "_ZN22QGuiApplicationPrivate20platform_integrationE"));
        auto accessibility = reinterpret_cast<void* (*)(const void*)>(
            dlsym(RTLD_DEFAULT, "_ZNK20QPlatformIntegration13accessibilityEv"));
        auto setActive =
            reinterpret_cast<void (*)(void*, bool)>(dlsym(RTLD_DEFAULT, "_ZN22QPlatformAccessibility9setActiveEb"));
        if (!integration || !*integration || !accessibility || !setActive)
            return;
        if (void* platform = accessibility(*integration))
            setActive(platform, on);
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};
