// libFuzzer target for the WIF reader. Every input must give either a draft that fits the model
// or a refusal, and nothing else.
#include "readdraftcheck.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkReadDraft(zelk::WifReader::read(bytes, QStringLiteral("/fuzz/x.wif")));
    return 0;
}
