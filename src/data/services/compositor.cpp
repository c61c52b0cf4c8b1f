/*
 * Decides whether see-through windows can be shown. An installed check answers first; without one,
 * each platform but xcb counts as composing, and on xcb the X server is asked who owns the
 * compositing manager's selection. The platform's answer is not cached, so it follows a manager
 * that starts or stops.
 */
#include "data/services/compositor.h"

#include <QByteArray>
#include <QGuiApplication>

#include <utility>

#ifdef TANDELO_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

#ifdef TANDELO_HAVE_XCB
// The X screen the program runs on: the number after the dot of DISPLAY (":0.1"), else 0.
int x11ScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // Searching from the last colon skips dots in a host name: "my.host:0.1" gives 1, while
    // "my.host:0" has no dot after the colon and gives 0.
    const qsizetype dot = display.indexOf('.', colon);
    bool ok = false;
    const int screen = dot < 0 ? 0 : display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

// A compositing manager owns the selection _NET_WM_CM_S<screen> while it runs.
bool x11Composes()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(x11ScreenNumber());
    // The 1 means "only if it exists": a name no client has interned comes back as XCB_ATOM_NONE
    // and is not created by asking.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
    bool owned = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    // xcb replies are allocated with malloc and belong to the caller; a failed request gives null,
    // which free accepts.
    std::free(atom);
    return owned;
}
#endif

bool platformComposes()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
#ifdef TANDELO_HAVE_XCB
    return x11Composes();
#else
    return false; // cannot ask: opaque is never wrong
#endif
}

TranslucencyCheck& installed()
{
    static TranslucencyCheck check;
    return check;
}

} // namespace

bool windowsCanBeTranslucent()
{
    const TranslucencyCheck& check = installed();
    return check ? check() : platformComposes();
}

TranslucencyCheck installTranslucencyCheck(TranslucencyCheck check)
{
    return std::exchange(installed(), std::move(check));
}
