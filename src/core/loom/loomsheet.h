#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelk {

// A sheet the weaver takes to the loom: the warping plan, the sleying plan or the treadling
// card. Lines in a monospaced font; an empty line is a gap, and on paper a group of lines
// between gaps is kept on one page where it fits.
struct LoomSheet {
    QString title; // the document's title: the draft's project
    QStringList lines;
    int pointSize = 11;
};

// The sheet as plain text (UTF-8), as RTF (ASCII), or as PDF pages on A4; nothing when the PDF
// could not be made.
QByteArray sheetText(const LoomSheet &sheet);
QByteArray sheetRtf(const LoomSheet &sheet);
QByteArray sheetPdf(const LoomSheet &sheet);

// Writes the sheet in the form its name's ending asks for: ".pdf", ".rtf", or plain text.
class LoomSheetWriter {
  public:
    // Writes through SaveFile, so a failure leaves any old file whole.
    bool write(const QString &fileName, const LoomSheet &sheet);
    const QString &errorString() const { return error_; }

  private:
    QString error_;
};

} // namespace zelk
