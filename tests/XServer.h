#pragma once
// What tests ask the X server directly, as any other client would: the real pointer (through
// the XTest extension, so that the window manager sees the input too), where a window really is,
// which windows are shown, and which window manager runs.
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

namespace xserver {

inline xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> reply(T *r) { return Reply<T>(r, &std::free); }

inline xcb_atom_t atom(const char *name)
{
    auto r = reply(xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, uint16_t(strlen(name)), name),
                                         nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

inline QByteArray property(xcb_window_t w, const char *name, xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY)
{
    auto r = reply(xcb_get_property_reply(connection(), xcb_get_property(connection(), 0, w, atom(name), type, 0, 1024),
                                          nullptr));
    if (!r)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

inline xcb_window_t windowProperty(xcb_window_t w, const char *name)
{
    const QByteArray v = property(w, name, XCB_ATOM_WINDOW);
    return v.size() >= 4 ? *reinterpret_cast<const xcb_window_t *>(v.constData()) : xcb_window_t(XCB_WINDOW_NONE);
}

// The name the running window manager gives itself; empty when none runs.
inline QString windowManagerName()
{
    const xcb_window_t check = windowProperty(root(), "_NET_SUPPORTING_WM_CHECK");
    return check == XCB_WINDOW_NONE ? QString() : QString::fromUtf8(property(check, "_NET_WM_NAME"));
}

// Where the window's inside lies on the screen, whoever framed it.
inline QRect geometryOnScreen(xcb_window_t w)
{
    auto g = reply(xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), w), nullptr));
    auto t = reply(xcb_translate_coordinates_reply(connection(), xcb_translate_coordinates(connection(), w, root(), 0, 0),
                                                   nullptr));
    if (!g || !t)
        return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

inline bool viewable(xcb_window_t w)
{
    auto a = reply(xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The shown windows of a process: those below the root and the window manager's frames that
// carry the process's id.
inline QList<xcb_window_t> shownWindowsOf(qint64 pid)
{
    QList<xcb_window_t> shown;
    const auto visit = [&](xcb_window_t parent, int depth, const auto &self) -> void {
        auto tree = reply(xcb_query_tree_reply(connection(), xcb_query_tree(connection(), parent), nullptr));
        if (!tree)
            return;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const QByteArray p = property(children[i], "_NET_WM_PID", XCB_ATOM_CARDINAL);
            if (p.size() >= 4 && *reinterpret_cast<const quint32 *>(p.constData()) == quint32(pid)) {
                if (viewable(children[i]))
                    shown << children[i];
            } else if (depth < 2) {
                self(children[i], depth + 1, self);
            }
        }
    };
    visit(root(), 0, visit);
    return shown;
}

inline QString title(xcb_window_t w)
{
    return QString::fromUtf8(property(w, "_NET_WM_NAME"));
}

// Which cursor the pointer shows; it changes when another client takes the pointer with its own.
inline quint32 cursorSerial()
{
    static const bool negotiated =
        bool(reply(xcb_xfixes_query_version_reply(connection(), xcb_xfixes_query_version(connection(), 4, 0), nullptr)));
    Q_ASSERT(negotiated);
    auto r = reply(xcb_xfixes_get_cursor_image_reply(connection(), xcb_xfixes_get_cursor_image(connection()), nullptr));
    return r ? r->cursor_serial : 0;
}

// Asks the window to close as the window manager's close command does: through the window
// manager when one runs, else with the message the window manager would send.
inline void closeWindow(xcb_window_t w)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    xcb_window_t to = w;
    uint32_t mask = XCB_EVENT_MASK_NO_EVENT;
    if (!windowManagerName().isEmpty()) {
        e.type = atom("_NET_CLOSE_WINDOW");
        e.data.data32[1] = 2; // from a pager or the like: a user's command
        to = root();
        mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    } else {
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
    }
    xcb_send_event(connection(), 0, to, mask, reinterpret_cast<const char *>(&e));
    xcb_flush(connection());
}

// The real pointer, moved and pressed through the X server. Buttons still held when it goes
// are released, so that a failed test leaves no button down for the next.
class Pointer {
public:
    ~Pointer()
    {
        for (int b : std::set<int>(held_))
            release(b);
    }
    void moveTo(QPoint global)
    {
        fake(XCB_MOTION_NOTIFY, 0, global);
    }
    void press(int xButton)
    {
        held_.insert(xButton);
        fake(XCB_BUTTON_PRESS, uint8_t(xButton));
    }
    void release(int xButton)
    {
        held_.erase(xButton);
        fake(XCB_BUTTON_RELEASE, uint8_t(xButton));
    }

private:
    void fake(uint8_t type, uint8_t detail, QPoint at = {})
    {
        xcb_test_fake_input(connection(), type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root() : xcb_window_t(XCB_WINDOW_NONE),
                            int16_t(at.x()), int16_t(at.y()), 0);
        xcb_flush(connection());
    }
    std::set<int> held_;
};

// The X button number of a toolkit button.
inline int xButton(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? 1 : b == Qt::MiddleButton ? 2 : 3;
}

} // namespace xserver
