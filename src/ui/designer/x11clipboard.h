#pragma once

#include <chrono>
#include <string>

namespace zelk {

// What asking the X server's clipboard for its text came to.
struct X11ClipboardText {
    enum class Status {
        Text,     // `bytes` holds the text
        NoOwner,  // nobody has put anything on the clipboard
        NoText,   // its owner has no text to give
        NoAnswer, // its owner stayed silent
        NoServer, // no X server to ask
    };
    Status status = Status::NoServer;
    std::string bytes;
    bool latin1 = false; // only an old owner's STRING; UTF-8 otherwise
};

// Reads the clipboard on a connection of its own, giving up once its owner has been silent for
// `patience`: Qt's own wait for an owner is long and cannot be shortened. `display` is an X
// display name as in $DISPLAY.
X11ClipboardText readX11Clipboard(const char *display, std::chrono::milliseconds patience);

} // namespace zelk
