#include "helptexts.h"

#include <QCoreApplication>
#include <QFile>

// The texts are compiled into a static library, where the linker drops their registration unless
// something calls it. The macro must stand outside any namespace.
static void registerHelpTexts() {
    Q_INIT_RESOURCE(help);
}

namespace zelk {

namespace {

// The pages are files of resources/help, one folder per language, named by the page's id. Each
// ends with one line end, which the reader drops, so that the page's last line stands where it
// is seen; the first line is the first line shown, blank or not.
QString helpFile(const QString &name) {
    static const bool registered = (registerHelpTexts(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/help/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

QString helpWindowTitle() {
    return QCoreApplication::translate("HelpTexts", "+Zelk          hulp bij het programma");
}

QString aboutWindowTitle() {
    return QCoreApplication::translate("HelpTexts", "+Zelk                over dit programma");
}

QString helpMenuTitle() {
    return QCoreApplication::translate("HelpTexts", "helpitems");
}

QString helpMenuLabel(HelpPage page) {
    switch (page) {
    case HelpPage::draad:
        return QCoreApplication::translate("HelpTexts", "Draad eigenschappen");
    case HelpPage::file:
        return QCoreApplication::translate("HelpTexts", "File handling");
    case HelpPage::patroon:
        return QCoreApplication::translate("HelpTexts", "Maak patroon");
    case HelpPage::edit:
        return QCoreApplication::translate("HelpTexts", "Edit");
    case HelpPage::weergave:
        return QCoreApplication::translate("HelpTexts", "Weergave");
    case HelpPage::kopieren:
        return QCoreApplication::translate("HelpTexts", "Kopiëren en kleurvolgorde");
    case HelpPage::regels:
        return QCoreApplication::translate("HelpTexts", "Vullen volgens een regel");
    case HelpPage::tekenen:
        return QCoreApplication::translate("HelpTexts", "Tekenen in het weefsel");
    case HelpPage::blokken:
        return QCoreApplication::translate("HelpTexts", "Blokken en profielen");
    case HelpPage::weven:
        return QCoreApplication::translate("HelpTexts", "Aan het getouw");
    case HelpPage::index:
        return QCoreApplication::translate("HelpTexts", "Hulpindex");
    }
    return {};
}

QString helpPageId(HelpPage page) {
    switch (page) {
    case HelpPage::draad:
        return QStringLiteral("draad");
    case HelpPage::file:
        return QStringLiteral("file");
    case HelpPage::patroon:
        return QStringLiteral("patroon");
    case HelpPage::edit:
        return QStringLiteral("edit");
    case HelpPage::weergave:
        return QStringLiteral("weergave");
    case HelpPage::kopieren:
        return QStringLiteral("kopieren");
    case HelpPage::regels:
        return QStringLiteral("regels");
    case HelpPage::tekenen:
        return QStringLiteral("tekenen");
    case HelpPage::blokken:
        return QStringLiteral("blokken");
    case HelpPage::weven:
        return QStringLiteral("weven");
    case HelpPage::index:
        return QStringLiteral("index");
    }
    return {};
}

QString helpPageText(HelpPage page, const QString &language) {
    const QString id = helpPageId(page);
    if (language != helpSourceLanguage) {
        if (QString text = helpFile(language + QLatin1Char('/') + id); !text.isNull())
            return text;
    }
    return helpFile(QString(helpSourceLanguage) + QLatin1Char('/') + id);
}

QString aboutText() {
    return helpFile(QStringLiteral("about"));
}

QString programVersion() {
    return QStringLiteral(ZELK_VERSION);
}

QString aboutVersionLine() {
    return QCoreApplication::translate("HelpTexts", "versie %1").arg(programVersion());
}

} // namespace zelk
