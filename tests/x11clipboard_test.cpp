// Reads the clipboard from owners played by the test on the private X server that
// x11clipboard.sh starts: one that answers at once, one that answers in INCR pieces, one that
// has no text and one that never answers.
#include "ui/designer/x11clipboard.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

using namespace zelk;
using Status = X11ClipboardText::Status;
using namespace std::chrono_literals;

namespace {

const char *display() {
    return std::getenv("DISPLAY");
}

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

enum class Owner { Answers, InPieces, NoText, Silent };

// A program that takes the clipboard and answers one request for it as `how` says.
class FakeOwner {
  public:
    FakeOwner(Owner how, std::string text) : how_(how), text_(std::move(text)) {
        c_ = xcb_connect(display(), nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        clipboard_ = atom(c_, "CLIPBOARD");
        utf8_ = atom(c_, "UTF8_STRING");
        incr_ = atom(c_, "INCR");
        xcb_set_selection_owner(c_, window_, clipboard_, XCB_CURRENT_TIME);
        // A round trip, so the server has made us the owner before the reader asks.
        std::free(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
        if (how_ != Owner::Silent)
            thread_ = std::thread([this] { answerOne(); });
    }
    ~FakeOwner() {
        if (thread_.joinable())
            thread_.join();
        xcb_disconnect(c_);
    }

  private:
    xcb_generic_event_t *next() {
        for (int i = 0; i < 100; ++i) {
            if (xcb_generic_event_t *e = xcb_poll_for_event(c_))
                return e;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&fd, 1, 100);
        }
        return nullptr;
    }

    void notify(const xcb_selection_request_event_t &r, xcb_atom_t property) {
        xcb_selection_notify_event_t n{};
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = r.time;
        n.requestor = r.requestor;
        n.selection = r.selection;
        n.target = r.target;
        n.property = property;
        xcb_send_event(c_, 0, r.requestor, 0, reinterpret_cast<const char *>(&n));
        xcb_flush(c_);
    }

    void put(const xcb_selection_request_event_t &r, xcb_atom_t type, int format, uint32_t n,
             const void *data) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.requestor, r.property, type, format, n,
                            data);
    }

    // Writes the next piece each time the reader has taken the last one, and an empty one last.
    void inPieces(const xcb_selection_request_event_t &r) {
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, r.requestor, XCB_CW_EVENT_MASK, &events);
        const auto size = static_cast<uint32_t>(text_.size());
        put(r, incr_, 32, 1, &size);
        notify(r, r.property);
        const size_t piece = 4096;
        for (size_t at = 0, n = 0;; at += n) {
            if (!takenByReader(r))
                return;
            n = std::min(piece, text_.size() - at);
            put(r, utf8_, 8, static_cast<uint32_t>(n), text_.data() + at);
            xcb_flush(c_);
            if (n == 0)
                return;
        }
    }

    bool takenByReader(const xcb_selection_request_event_t &r) {
        while (xcb_generic_event_t *e = next()) {
            const auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e);
            const bool taken = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                               p->atom == r.property && p->state == XCB_PROPERTY_DELETE;
            std::free(e);
            if (taken)
                return true;
        }
        return false;
    }

    void answer(const xcb_selection_request_event_t &r) {
        if (how_ == Owner::NoText || r.target != utf8_)
            return notify(r, XCB_ATOM_NONE);
        if (how_ == Owner::InPieces)
            return inPieces(r);
        put(r, utf8_, 8, static_cast<uint32_t>(text_.size()), text_.data());
        notify(r, r.property);
    }

    // The reader asks for UTF8_STRING and, refused, for STRING: two requests at most.
    void answerOne() {
        for (int asked = 0; asked < 2;) {
            xcb_generic_event_t *e = next();
            if (!e)
                return;
            if ((e->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                answer(*reinterpret_cast<xcb_selection_request_event_t *>(e));
                asked += how_ == Owner::NoText ? 1 : 2;
            }
            std::free(e);
        }
    }

    Owner how_;
    std::string text_;
    xcb_connection_t *c_;
    xcb_window_t window_;
    xcb_atom_t clipboard_, utf8_, incr_;
    std::thread thread_;
};

struct Case {
    const char *name;
    Owner owner;
    std::string text;
    Status status;
};

std::string longText() {
    std::string text;
    for (int i = 0; text.size() < 300000; ++i)
        text += "draad " + std::to_string(i) + " \xc3\xa9\n";
    return text;
}

} // namespace

TEST(X11Clipboard, AnOwnerIsHeardOrGivenUpOn) {
    ASSERT_NE(display(), nullptr) << "run under x11clipboard.sh, which starts an X server";
    const Case cases[] = {
        {"answers", Owner::Answers, "Zelk \xc3\xa9\xe2\x9c\x93", Status::Text},
        {"answers in INCR pieces", Owner::InPieces, longText(), Status::Text},
        {"has no text", Owner::NoText, "", Status::NoText},
        {"never answers", Owner::Silent, "", Status::NoAnswer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeOwner owner(c.owner, c.text);
        const X11ClipboardText read = readX11Clipboard(display(), 500ms);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes.size(), c.text.size());
        EXPECT_TRUE(read.bytes == c.text);
        EXPECT_FALSE(read.latin1);
    }
}

TEST(X11Clipboard, NoOwnerAndNoServer) {
    ASSERT_NE(display(), nullptr);
    // The last fake owner has gone, and the clipboard with it.
    EXPECT_EQ(readX11Clipboard(display(), 500ms).status, Status::NoOwner);
    EXPECT_EQ(readX11Clipboard(":999", 500ms).status, Status::NoServer);
}
