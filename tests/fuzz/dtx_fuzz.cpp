// libFuzzer target for the Fiberworks reader. Every input must give either a draft that fits the
// model or a refusal, and nothing else.
#include "core/files/dtxreader.h"
#include "readdraftcheck.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkReadDraft(zelk::DtxReader::read(bytes, QStringLiteral("/fuzz/x.dtx")));
    return 0;
}
