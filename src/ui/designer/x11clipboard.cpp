#include "x11clipboard.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace zelk {

namespace {

using Clock = std::chrono::steady_clock;
using Status = X11ClipboardText::Status;

// An INCR transfer that goes on answering may still not go on for ever.
constexpr auto longestTransfer = std::chrono::seconds(30);

struct FreeReply {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    const auto cookie = xcb_intern_atom(c, 0, std::strlen(name), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Session {
    xcb_connection_t *c;
    xcb_window_t window;
    xcb_atom_t clipboard, utf8, incr, property;
    std::chrono::milliseconds patience;
    Clock::time_point end = Clock::now() + longestTransfer;
};

using Event = Reply<xcb_generic_event_t>;

X11ClipboardText only(Status status) {
    return {status, {}, false};
}

// The next event, or nothing once the owner has been silent for the session's patience.
Event nextEvent(const Session &s) {
    const Clock::time_point until = std::min(Clock::now() + s.patience, s.end);
    for (;;) {
        if (xcb_generic_event_t *e = xcb_poll_for_event(s.c))
            return Event(e);
        if (xcb_connection_has_error(s.c))
            return nullptr;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(s.c), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
}

int kind(const Event &e) {
    return e->response_type & 0x7f;
}

// The owner's answer to our request: the property it wrote, or XCB_ATOM_NONE for a refusal;
// nothing when it did not answer.
std::optional<xcb_atom_t> selectionAnswer(const Session &s) {
    while (const Event e = nextEvent(s)) {
        if (kind(e) != XCB_SELECTION_NOTIFY)
            continue;
        const auto *n = reinterpret_cast<const xcb_selection_notify_event_t *>(e.get());
        if (n->requestor == s.window && n->selection == s.clipboard)
            return n->property;
    }
    return std::nullopt;
}

struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::string bytes;
};

// Reads and deletes the property: deleting is what asks an INCR owner for its next piece.
std::optional<Property> takeProperty(const Session &s) {
    const auto cookie =
        xcb_get_property(s.c, 1, s.window, s.property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(s.c, cookie, nullptr));
    if (!reply)
        return std::nullopt;
    const auto *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return Property{reply->type, std::string(data, static_cast<size_t>(length))};
}

// Waits until the INCR owner has written its next piece.
bool nextPiece(const Session &s) {
    while (const Event e = nextEvent(s)) {
        if (kind(e) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto *n = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
        if (n->window == s.window && n->atom == s.property && n->state == XCB_PROPERTY_NEW_VALUE)
            return true;
    }
    return false;
}

// The pieces of an INCR transfer, until the empty piece that ends it.
X11ClipboardText incrementally(const Session &s, xcb_atom_t target) {
    X11ClipboardText text{Status::Text, {}, target == XCB_ATOM_STRING};
    for (;;) {
        if (!nextPiece(s))
            return only(Status::NoAnswer);
        const std::optional<Property> piece = takeProperty(s);
        if (!piece)
            return only(Status::NoAnswer);
        if (piece->bytes.empty())
            return text;
        text.bytes += piece->bytes;
    }
}

// Asks for the text as `target`; a refusal gives NoText, so the caller may ask otherwise.
X11ClipboardText askFor(const Session &s, xcb_atom_t target) {
    xcb_convert_selection(s.c, s.window, s.clipboard, target, s.property, XCB_CURRENT_TIME);
    xcb_flush(s.c);
    const std::optional<xcb_atom_t> answer = selectionAnswer(s);
    if (!answer)
        return only(Status::NoAnswer);
    if (*answer == XCB_ATOM_NONE)
        return only(Status::NoText);
    const std::optional<Property> first = takeProperty(s);
    if (!first)
        return only(Status::NoAnswer);
    if (first->type == s.incr)
        return incrementally(s, target);
    return {Status::Text, first->bytes, target == XCB_ATOM_STRING};
}

bool hasOwner(xcb_connection_t *c, xcb_atom_t selection) {
    const auto cookie = xcb_get_selection_owner(c, selection);
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, cookie, nullptr));
    return reply && reply->owner != XCB_NONE;
}

xcb_window_t hiddenWindow(xcb_connection_t *c, const xcb_screen_t *screen) {
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    return window;
}

} // namespace

X11ClipboardText readX11Clipboard(const char *display, std::chrono::milliseconds patience) {
    const std::unique_ptr<xcb_connection_t, Disconnect> c(xcb_connect(display, nullptr));
    if (xcb_connection_has_error(c.get()))
        return only(Status::NoServer);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data;
    if (!screen)
        return only(Status::NoServer);
    Session s{c.get(),
              hiddenWindow(c.get(), screen),
              atom(c.get(), "CLIPBOARD"),
              atom(c.get(), "UTF8_STRING"),
              atom(c.get(), "INCR"),
              atom(c.get(), "ZELK_CLIPBOARD"),
              patience};
    if (!hasOwner(s.c, s.clipboard))
        return only(Status::NoOwner);
    X11ClipboardText text = askFor(s, s.utf8);
    if (text.status == Status::NoText)
        text = askFor(s, XCB_ATOM_STRING);
    return text;
}

} // namespace zelk
