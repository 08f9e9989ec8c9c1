// The windows that come and go beside the designer: help, about and the thread chooser. A
// closed one is freed, and opening and closing them many times leaves the program's size flat.
#include "core/designer/patroonvormer.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "ui/chooser/kleurkiezerwindow.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/help/helpned.h"
#include "ui/help/overned.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace zelk {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// The program's resident size in bytes, from /proc/self/statm.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The bytes the program holds on its heap. Freed memory often stays resident for reuse, so this
// shows what is kept more sharply than the resident size.
qint64 heapBytes() {
#ifdef __GLIBC__
    return qint64(mallinfo2().uordblks);
#else
    return residentBytes();
#endif
}

enum class Kind { Help, About, Chooser };

struct WindowRow {
    Kind kind;
    const char *id;
};

void PrintTo(const WindowRow &row, std::ostream *os) {
    *os << row.id;
}

class ClosedWindow : public testing::TestWithParam<WindowRow> {
  protected:
    ClosedWindow() : designer(startupModel(), {1920, 1080}, dialogs), window(designer) {
        window.show();
    }

    QAction *menuEntry(const char *menu, const char *entry) {
        return zelk::menuEntry(window.menuBar(), QLatin1String(menu), QLatin1String(entry));
    }

    template <typename Window>
    Window *shownWindow() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<Window *>(w); found && found->isVisible())
                return found;
        return nullptr;
    }

    // Opens the window through the designer's menu, as the user does.
    QWidget *open(Kind kind) {
        switch (kind) {
        case Kind::Help:
            menuEntry("Help", "help")->trigger();
            return shownWindow<HelpNed>();
        case Kind::About:
            menuEntry("Help", "over")->trigger();
            return shownWindow<OverNed>();
        case Kind::Chooser:
            menuEntry("Kies draden", "Kies draden")->trigger();
            return window.chooser();
        }
        return nullptr;
    }

    // Closes it as the user does: the chooser by its button, the others by the window's frame.
    static void close(Kind kind, QWidget *w) {
        if (kind == Kind::Chooser)
            QTest::mouseClick(static_cast<KleurkiezerWindow *>(w)->closeButton(), Qt::LeftButton);
        else
            w->close();
    }

    // One open and close. False when the closed window was not freed.
    bool cycle(Kind kind) {
        QWidget *w = open(kind);
        if (!w)
            return false;
        const QPointer<QWidget> opened = w;
        // What the X11 platform does with a new window's icon; the test platform does not.
        w->windowIcon().pixmap(QSize(64, 64));
        QCoreApplication::processEvents(); // shown and painted
        close(kind, w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return opened.isNull();
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

TEST_P(ClosedWindow, IsFreed) {
    const Kind kind = GetParam().kind;
    QWidget *w = open(kind);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->parent(), nullptr); // nothing else keeps it
    const QPointer<QWidget> opened = w;
    close(kind, w);
    EXPECT_FALSE(opened.isNull()); // freed once control returns to the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());
}

TEST_P(ClosedWindow, SharesTheOneWindowIcon) {
    const Kind kind = GetParam().kind;
    QWidget *first = open(kind);
    ASSERT_NE(first, nullptr);
    const qint64 key = first->windowIcon().cacheKey();
    EXPECT_FALSE(first->windowIcon().isNull());
    EXPECT_EQ(key, window.windowIcon().cacheKey());
    close(kind, first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *second = open(kind);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowIcon().cacheKey(), key);
    close(kind, second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Not a timing test: the memory held after 200 openings and closings, against a margin well
// below what the faults cost (some 17 KB a help window and 50 KB a chooser: 3 and 10 MB here).
TEST_P(ClosedWindow, TwoHundredOpeningsLeaveTheSizeFlat) {
    if (addressSanitizer)
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
    const Kind kind = GetParam().kind;
    for (int i = 0; i < 20; ++i) // the first openings load fonts, styles and the like
        ASSERT_TRUE(cycle(kind));
    // An empty cache, so that what the openings leave in it shows whatever ran before.
    QPixmapCache::clear();
    const qint64 residentBefore = residentBytes();
    const qint64 heapBefore = heapBytes();
    ASSERT_GT(residentBefore, 0);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(cycle(kind)) << "opening " << i;
    const qint64 resident = residentBytes() - residentBefore;
    const qint64 heap = heapBytes() - heapBefore;
    std::cout << "    " << GetParam().id << " after 200 openings: resident " << resident / 1024
              << " KB more, heap " << heap / 1024 << " KB more\n";
    constexpr qint64 margin = 1536 * 1024;
    EXPECT_LT(resident, margin);
    EXPECT_LT(heap, margin);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosedWindow,
                         testing::Values(WindowRow{Kind::Help, "help"},
                                         WindowRow{Kind::About, "over"},
                                         WindowRow{Kind::Chooser, "kies_draden"}),
                         [](const testing::TestParamInfo<WindowRow> &info) {
                             return std::string(info.param.id);
                         });

} // namespace
} // namespace zelk
