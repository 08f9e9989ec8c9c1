#include "weavingassistant.h"

#include "core/files/filedigest.h"
#include "core/files/regularfile.h"
#include "core/files/savefile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <QCoreApplication>
#include <algorithm>

namespace zelk {

namespace {

// A place file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 largestPlaceFile = 64 * 1024;

QString placeName(const QString &draftFile) {
    const QString key = draftFile.isEmpty() ? QString() : QFileInfo(draftFile).absoluteFilePath();
    return QString::fromLatin1(contentDigest(key.toUtf8()).toHex().left(32)) +
           QStringLiteral(".json");
}

QJsonObject optionsObject(const WeavingOptions &options) {
    return {{QStringLiteral("herhalingen"), options.repeats},
            {QStringLiteral("heenEnTerug"), options.backAndForth},
            {QStringLiteral("binding"), options.tabby},
            {QStringLiteral("bindingA"), qint64(options.tabbyA)},
            {QStringLiteral("bindingB"), qint64(options.tabbyB)},
            {QStringLiteral("bindingDraad"), options.tabbyThread}};
}

WeavingOptions optionsFrom(const QJsonObject &object) {
    WeavingOptions options;
    options.repeats = std::clamp(object.value(QStringLiteral("herhalingen")).toInt(1), 1, 9999);
    options.backAndForth = object.value(QStringLiteral("heenEnTerug")).toBool();
    options.tabby = object.value(QStringLiteral("binding")).toBool();
    options.tabbyA = Treadles(object.value(QStringLiteral("bindingA")).toInteger());
    options.tabbyB = Treadles(object.value(QStringLiteral("bindingB")).toInteger());
    options.tabbyThread =
        std::clamp(object.value(QStringLiteral("bindingDraad")).toInt(), 0, maxThreads);
    return options;
}

} // namespace

WeavingAssistant::WeavingAssistant(const DraftModel &model, const Settings &settings,
                                   const QString &draftFile, const QString &folder)
    : model_(model), settings_(settings), draftFile_(draftFile),
      placeFile_(QDir(folder).filePath(placeName(draftFile))),
      fingerprint_(fingerprint(model, settings)), sequence_(model_, settings_, options_) {
    load();
}

void WeavingAssistant::load() {
    RegularFile file;
    const ReadResult<QByteArray> read = file.read(placeFile_, largestPlaceFile);
    if (!read.ok())
        return;
    const QJsonObject kept = QJsonDocument::fromJson(read.value()).object();
    if (kept.isEmpty())
        return;
    options_ = optionsFrom(kept);
    sequence_ = ShedSequence(model_, settings_, options_);
    keptStep_ = std::max(0, kept.value(QStringLiteral("stap")).toInt());
    step_ = std::clamp(keptStep_, 0, std::max(0, sequence_.size() - 1));
    const QByteArray keptPrint =
        QByteArray::fromHex(kept.value(QStringLiteral("vingerafdruk")).toString().toLatin1());
    start_ = keptPrint == fingerprint_ ? Start::Kept : Start::DraftChanged;
}

void WeavingAssistant::continueChanged() {
    start_ = Start::Kept;
    save();
}

void WeavingAssistant::startAgain() {
    start_ = Start::Kept;
    step_ = 0;
    save();
}

void WeavingAssistant::setOptions(const WeavingOptions &options) {
    const int pick = isEmpty() ? 1 : shed().number;
    options_ = options;
    options_.repeats = std::max(options_.repeats, 1);
    sequence_ = ShedSequence(model_, settings_, options_);
    step_ = 0;
    if (!goToPick(pick))
        save();
}

bool WeavingAssistant::threadChangesNext() const {
    return !isEmpty() && sequence_.threadChangesNext(step_);
}

std::vector<int> WeavingAssistant::upcoming(int count) const {
    std::vector<int> steps;
    for (int s = step_ + 1; s < sequence_.size() && int(steps.size()) < count; ++s)
        steps.push_back(s);
    return steps;
}

bool WeavingAssistant::next() {
    return moveTo(step_ + 1);
}

bool WeavingAssistant::back() {
    return moveTo(step_ - 1);
}

bool WeavingAssistant::first() {
    return moveTo(0);
}

bool WeavingAssistant::goTo(int step) {
    return moveTo(step);
}

bool WeavingAssistant::goToPick(int number) {
    const int step = sequence_.stepOfPick(number);
    return step >= 0 && moveTo(step);
}

bool WeavingAssistant::moveTo(int step) {
    if (step < 0 || step >= sequence_.size() || step == step_)
        return false;
    step_ = step;
    save();
    return true;
}

bool WeavingAssistant::save() {
    QJsonObject kept = optionsObject(options_);
    kept.insert(QStringLiteral("bestand"), draftFile_);
    kept.insert(QStringLiteral("stap"), step_);
    kept.insert(QStringLiteral("vingerafdruk"), QString::fromLatin1(fingerprint_.toHex()));
    QDir().mkpath(QFileInfo(placeFile_).absolutePath());
    SaveFile file(QCoreApplication::translate("WeavingAssistant", "De plaats in de weefhulp"));
    const bool saved = file.write(placeFile_, QJsonDocument(kept).toJson());
    error_ = file.errorString();
    return saved;
}

QByteArray WeavingAssistant::fingerprint(const DraftModel &model, const Settings &settings) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << settings.aantalschachten << settings.aantaltrappers << settings.aantaldraden
        << settings.aantalinslagen << settings.liftplan;
    const int ends = std::clamp(settings.aantaldraden, 0, warpPositions);
    for (int end = 0; end < ends; ++end)
        out << model.draad[std::size_t(end)].thread << model.draad[std::size_t(end)].shaft;
    const int picks = std::clamp(settings.aantalinslagen, 0, lastPick);
    for (int pick = 1; pick <= picks; ++pick)
        out << model.inslag[std::size_t(pick)].thread << model.inslag[std::size_t(pick)].treadles;
    for (const auto &row : model.trapper)
        for (const bool lifted : row)
            out << lifted;
    for (const ThreadEntry &thread : model.draadEigensch)
        out << thread.colour;
    return contentDigest(bytes);
}

QString WeavingAssistant::standardFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("weefhulp"));
}

} // namespace zelk
