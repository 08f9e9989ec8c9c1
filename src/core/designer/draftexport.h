#pragma once

#include <QString>
#include <QStringList>

namespace zelk {

// What a conversion without a window did.
struct ExportResult {
    bool written = false;
    // Dutch, for the terminal: the notices of the read (a WIF folded or cut) when written, else
    // the reason nothing was written.
    QStringList messages;
};

// Reads a pattern file (.kzpp) or WIF file (.wif) as "Open" or "WIF importeren" would, and
// writes it to outName by its extension, as the command that writes that kind would: a pattern
// file (.kzpp), WIF (.wif), the picture of the whole draft as the standard view shows it after
// opening (.png, .jpg), the paged draft (.pdf) or the printout (.rtf, .txt); the kinds are
// those of fileKinds(). Nothing is asked: what the window would ask is told instead, and nothing
// is written. On any failure outName stays as it was, and outName is never the file read. The draft
// is laid out for a 1920 × 1080 screen, grown where it needs more room, as the window grows it.
ExportResult exportDraft(const QString &fileName, const QString &outName);

} // namespace zelk
