#pragma once

#include "core/designer/patroonvormer.h"

#include <QWidget>

namespace zelk {

// Tests lay out their starting drafts directly, before any step: the draft, the settings and
// the selection as a fixture needs them, without going through the history.
struct TestAccess {
    static DraftModel &model(DraftDocument &document) { return document.state_.model; }
    static DraftModel &model(Patroonvormer &designer) { return model(designer.document_); }
    static Settings &settings(Patroonvormer &designer) {
        return designer.document_.state_.settings;
    }
    static SelectionState &selection(Patroonvormer &designer) { return designer.selection_; }
    static QString &filename(Patroonvormer &designer) { return designer.files_.filename_; }
};

// A window's title as the user sees it: "[*]" becomes the changed mark, or nothing.
inline QString shownTitle(const QWidget &window) {
    return window.windowTitle().replace(
        QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

} // namespace zelk
