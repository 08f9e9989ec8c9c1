#include "interfacelanguage.h"

#include "core/help/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

namespace zelk {

namespace {

// Texts of the file dialog that Qt's Dutch catalogue lacks: the type column's names.
class FileTypeNames : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(sourceText, "Folder") == 0)
            return QStringLiteral("Map");
        if (qstrcmp(sourceText, "Drive") == 0)
            return QStringLiteral("Station");
        if (qstrcmp(sourceText, "File") == 0)
            return QStringLiteral("Bestand");
        if (qstrcmp(sourceText, "Unknown") == 0)
            return QStringLiteral("Onbekend");
        return {};
    }
};

const auto english = QStringLiteral("en");
const auto dutch = QStringLiteral("nl");

// The translators of the language installed, the one asked first last.
std::vector<std::unique_ptr<QTranslator>> &installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

void removeInstalled() {
    for (const std::unique_ptr<QTranslator> &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

// Qt's Dutch for its own dialogs, with the names it lacks asked first.
void installQtDutch() {
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    install(std::move(qt));
    install(std::make_unique<FileTypeNames>());
}

// Every part of the program's texts in the language, compiled in.
void installOurs(const QString &language) {
    const QDir folder(QStringLiteral(":/i18n"));
    const QStringList files =
        folder.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder.filePath(file)))
            install(std::move(translator));
    }
}

} // namespace

QString interfaceLanguageFor(const QStringList &uiLanguages) {
    const bool speaksEnglish =
        !uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::English;
    return speaksEnglish ? english : dutch;
}

QString systemLanguage() {
    return interfaceLanguageFor(QLocale::system().uiLanguages());
}

QString chosenLanguage() {
    const QString chosen = QSettings().value(QString::fromLatin1(languageSetting)).toString();
    return chosen == english || chosen == dutch ? chosen : systemLanguage();
}

void installLanguage(const QString &language) {
    const bool inEnglish = language == english;
    removeInstalled();
    // Dates, sizes and file type names in the file dialog follow the default locale.
    QLocale::setDefault(inEnglish ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                  : QLocale(QLocale::Dutch, QLocale::Netherlands));
    if (inEnglish)
        installOurs(english);
    else
        installQtDutch();
    setCurrentLanguage(inEnglish ? english : dutch);
    // Every window retranslates now, not at the event loop's next turn: the application passes
    // the change on to its windows as events of their own.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void chooseLanguage(const QString &language) {
    QSettings().setValue(QString::fromLatin1(languageSetting), language);
    installLanguage(language);
}

} // namespace zelk
