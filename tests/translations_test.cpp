// Every translation file is complete: no entry waits for its translation or lingers after its
// text left the sources, and each translation keeps the placeholders its Dutch text has, so that
// no number or name drops out of a message in another language.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace zelk {
namespace {

// %1, %2, …: sorted, each as often as it occurs.
QStringList placeholders(const QString &text) {
    static const QRegularExpression number(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    std::sort(found.begin(), found.end());
    return found;
}

// What is wrong with the file's entries, one line each; empty when it is complete.
QStringList faultsOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {path + QStringLiteral(": cannot be read")};
    QXmlStreamReader xml(&file);
    QStringList faults;
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString where = context + QStringLiteral(": ") + source;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!type.isEmpty())
                faults << where + QStringLiteral(" is ") + type;
            else if (text.isEmpty())
                faults << where + QStringLiteral(" has no translation");
            else if (placeholders(text) != placeholders(source))
                faults << where + QStringLiteral(" has other placeholders: ") + text;
        }
    }
    if (xml.hasError())
        faults << path + QStringLiteral(": ") + xml.errorString();
    return faults;
}

TEST(Translations, EveryEntryIsFinishedAndKeepsItsPlaceholders) {
    const QDir folder(QStringLiteral(ZELK_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << ZELK_TRANSLATIONS_DIR;
    for (const QString &name : files)
        EXPECT_EQ(faultsOf(folder.filePath(name)), QStringList()) << name.toStdString();
}

TEST(Translations, UnfinishedObsoleteAndChangedPlaceholdersAreFaults) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zelk_xx.ts"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl_NL">
<context>
    <name>Weefhulp</name>
    <message><source>draad %1</source><translation>thread %1</translation></message>
    <message><source>%2 van %1</source><translation>%1 of %2</translation></message>
    <message><source>inslag %1</source><translation type="unfinished"></translation></message>
    <message><source>oud</source><translation type="vanished">old</translation></message>
    <message><source>rij %1 van %2</source><translation>row %1 of %1</translation></message>
    <message><source>leeg</source><translation></translation></message>
</context>
</TS>
)");
    file.close();
    const QStringList faults = faultsOf(path);
    EXPECT_EQ(faults, (QStringList{QStringLiteral("Weefhulp: inslag %1 is unfinished"),
                                   QStringLiteral("Weefhulp: oud is vanished"),
                                   QStringLiteral("Weefhulp: rij %1 van %2 has other "
                                                  "placeholders: row %1 of %1"),
                                   QStringLiteral("Weefhulp: leeg has no translation")}));
}

} // namespace
} // namespace zelk
