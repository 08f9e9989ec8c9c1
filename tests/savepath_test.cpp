// The one save path every writer goes through, and what each writer leaves behind when the
// write fails.
#include "files/savefile.h"
#include "fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <unistd.h>

void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

namespace zelk {
namespace {

QByteArray contentsOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything in a folder, hidden files included: a temporary file left behind shows here.
QStringList entriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

const QByteArray oldBytes("oud bestand\n"); // fits below the full disk's 16 bytes
const QByteArray newBytes(4096, 'n');       // does not

class SaveFileTest : public testing::Test {
  protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(SaveFileTest, WritesANewFileAndReplacesAnOldOne) {
    SaveFile file;
    ASSERT_TRUE(file.write(path("a.txt"), newBytes)) << file.errorString().toStdString();
    EXPECT_TRUE(file.errorString().isEmpty());
    EXPECT_EQ(contentsOf(path("a.txt")), newBytes);
    ASSERT_TRUE(file.write(path("a.txt"), oldBytes));
    EXPECT_EQ(contentsOf(path("a.txt")), oldBytes);
    ASSERT_TRUE(file.write(path("leeg.txt"), QByteArray()));
    EXPECT_TRUE(QFileInfo(path("leeg.txt")).isFile());
    EXPECT_EQ(QFileInfo(path("leeg.txt")).size(), 0);
    EXPECT_EQ(entriesOf(dir.path()),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("leeg.txt")}));
}

TEST_F(SaveFileTest, EveryFailureKeepsTheOldFileAndSaysWhyInDutch) {
    struct Row {
        const char *name;
        const char *fileName;
        const char *reason;
    };
    const Row rows[] = {
        {"full disk", "vol.txt", "de schijf is vol of het bestand wordt te groot"},
        {"folder that does not exist", "ontbreekt/x.txt", "de map bestaat niet"},
        {"target is a folder", "map.txt", "er staat een map met die naam"},
        {"read-only folder", "alleenlezen/x.txt", "in die map mag niet geschreven worden"},
    };
    QDir(dir.path()).mkdir(QStringLiteral("map.txt"));
    QDir(dir.path()).mkdir(QStringLiteral("alleenlezen"));
    writeBytes(path("vol.txt"), oldBytes);
    writeBytes(path("alleenlezen/x.txt"), oldBytes);
    QFile::setPermissions(path("alleenlezen"), QFile::ReadOwner | QFile::ExeOwner);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = path(row.fileName);
        if (QLatin1String(row.name) == QLatin1String("read-only folder") && geteuid() == 0)
            continue; // the superuser writes anywhere
        const QString folder = QFileInfo(name).absolutePath();
        const QStringList before = entriesOf(folder);
        const QByteArray old = contentsOf(name);
        SaveFile file(QStringLiteral("Het ding"));
        bool saved = true;
        {
            std::optional<FullDisk> full;
            if (QLatin1String(row.name) == QLatin1String("full disk"))
                full.emplace();
            saved = file.write(name, newBytes);
        }
        EXPECT_FALSE(saved);
        const QString expected = QStringLiteral("Het ding kon niet bewaard worden in \"%1\" (%2")
                                     .arg(name, QString::fromUtf8(row.reason));
        EXPECT_TRUE(file.errorString().startsWith(expected)) << file.errorString().toStdString();
        EXPECT_TRUE(file.errorString().endsWith(
            QStringLiteral("). Een bestaand bestand met die naam is niet veranderd.")));
        EXPECT_EQ(contentsOf(name), old);
        EXPECT_EQ(entriesOf(folder), before); // no temporary file left behind
    }
    QFile::setPermissions(path("alleenlezen"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo(path("map.txt")).isDir());
}

TEST_F(SaveFileTest, AFailureFoundBeforeWritingUsesTheSameWords) {
    SaveFile file(QStringLiteral("Het plaatje"));
    EXPECT_FALSE(file.fail(path("x.png"), QStringLiteral("het past niet")));
    EXPECT_EQ(file.errorString(),
              QStringLiteral("Het plaatje kon niet bewaard worden in \"%1\" (het past niet). Een "
                             "bestaand bestand met die naam is niet veranderd.")
                  .arg(path("x.png")));
    EXPECT_FALSE(QFile::exists(path("x.png")));
    // A later success clears the message.
    EXPECT_TRUE(file.write(path("x.png"), oldBytes));
    EXPECT_TRUE(file.errorString().isEmpty());
}

} // namespace
} // namespace zelk
