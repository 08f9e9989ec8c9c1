// The one save path every writer goes through, and what each writer leaves behind when the
// write fails.
#include "core/designer/patroonvormer.h"
#include "core/files/savefile.h"
#include "core/files/systemerror.h"
#include "filebytes.h"
#include "fulldisk.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace zelk {
namespace {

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
        // The full disk is a file-size limit, and the system says so.
        {"full disk", "vol.txt", "het bestand wordt te groot"},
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

// A program killed between writing its copy and putting it in place leaves the copy beside the
// file, named as +Zelk's. The next save of that file clears it; the copy of a program still
// saving, and those of other files, stay.
TEST_F(SaveFileTest, ACopyLeftByAProgramKilledWhileSavingGoesAtTheNextSave) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child); // a process that no longer runs
    const QString killed = QStringLiteral(".a.txt.zelk-tmp-%1").arg(child);
    const QString running = QStringLiteral(".a.txt.zelk-tmp-%1").arg(getppid());
    const QString otherFile = QStringLiteral(".b.txt.zelk-tmp-%1").arg(child);
    writeBytes(path("a.txt"), oldBytes);
    for (const QString &name : {killed, running, otherFile})
        writeBytes(dir.filePath(name), newBytes.left(100));

    SaveFile file;
    ASSERT_TRUE(file.write(path("a.txt"), newBytes)) << file.errorString().toStdString();
    EXPECT_EQ(contentsOf(path("a.txt")), newBytes);
    QStringList expected{QStringLiteral("a.txt"), running, otherFile};
    expected.sort();
    EXPECT_EQ(entriesOf(dir.path()), expected);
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

// The system's reasons for the common failures, in Dutch whatever the system's language; its own
// words for the rare ones.
TEST(SystemErrorReason, CommonCausesAreToldInDutch) {
    const std::string locale = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");
    const struct {
        int error;
        const char *reason;
    } rows[] = {
        {ENOSPC, "de schijf is vol"},
        {EDQUOT, "de schijfruimte die u mag gebruiken is op"},
        {EFBIG, "het bestand wordt te groot"},
        {EACCES, "geen toestemming"},
        {EPERM, "geen toestemming"},
        {ENOENT, "het bestand of de map bestaat niet"},
        {ENOTDIR, "een deel van de weg naar het bestand is geen map"},
        {EROFS, "de schijf mag alleen gelezen worden"},
        {EISDIR, "het is een map"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.error);
        EXPECT_EQ(systemErrorReason(row.error, QStringLiteral("English words")),
                  QString::fromUtf8(row.reason));
    }
    EXPECT_EQ(systemErrorReason(EIO, QStringLiteral("Input/output error (Qt)")),
              QStringLiteral("Input/output error (Qt)"));
    EXPECT_EQ(systemErrorReason(EIO), QStringLiteral("Input/output error"));
    EXPECT_EQ(systemErrorReason(0, QStringLiteral("Unknown error")),
              QStringLiteral("Unknown error"));
    std::setlocale(LC_MESSAGES, locale.c_str());
}

// ---------------------------------------------------------------------------------------------
// Every writer, driven through the designer as the user drives it, against every failure.

struct Writer {
    const char *id; // for the test name
    const char *extension;
    void (Patroonvormer::*command)();
    const char *what; // the first words of its message
};

const Writer writers[] = {
    {"patroon_kzpp", ".kzpp", &Patroonvormer::savefile, "Het patroon"},
    {"kleurpalet_kzpk", ".kzpk", &Patroonvormer::savefile, "Het kleurpalet"},
    {"plaatje_png", ".png", &Patroonvormer::savefile, "Het plaatje"},
    {"plaatje_jpg", ".jpg", &Patroonvormer::savefile, "Het plaatje"},
    {"binding_rtf", ".rtf", &Patroonvormer::printbinding, "De binding"},
    {"binding_txt", ".txt", &Patroonvormer::printbinding, "De binding"},
    {"wif", ".wif", &Patroonvormer::wifexporteren, "Het WIF bestand"},
};

enum class Failure { FullDisk, ReadOnlyFolder, TargetIsAFolder, FolderMissing };

struct FailureRow {
    Failure failure;
    const char *id;
    const char *reason; // how the message's reason starts
};

const FailureRow failures[] = {
    {Failure::FullDisk, "volle_schijf", "het bestand wordt te groot"}, // a file-size limit
    {Failure::ReadOnlyFolder, "alleenlezen_map", "in die map mag niet geschreven worden"},
    {Failure::TargetIsAFolder, "doel_is_een_map", "er staat een map met die naam"},
    {Failure::FolderMissing, "map_ontbreekt", "de map bestaat niet"},
};

void PrintTo(const Writer &writer, std::ostream *os) {
    *os << writer.id;
}
void PrintTo(const FailureRow &failure, std::ostream *os) {
    *os << failure.id;
}

using Row = std::tuple<Writer, FailureRow>;

// What the user sees of the designer's file: the name "Bewaar" writes to and the title.
struct FileState {
    QString filename, projnaam, title;
    bool operator==(const FileState &) const = default;
    static FileState of(Patroonvormer &d) {
        return {d.filename(), d.model().projnaam, d.windowTitle()};
    }
};

void PrintTo(const FileState &s, std::ostream *os) {
    *os << "{" << s.filename.toStdString() << ", " << s.projnaam.toStdString() << ", "
        << s.title.toStdString() << "}";
}

class FailedWrite : public testing::TestWithParam<Row> {
  protected:
    FailedWrite() : designer(startupModel(), {1920, 1080}, dialogs) {
        designer.kiesaantallen();
        TestAccess::model(designer).draad[3] = {2, 1};
        // A pattern saved before: "Bewaar" writes there, and the title names it.
        dialogs.fileNames.push_back(path("begin.kzpp"));
        designer.savefile();
    }
    ~FailedWrite() override {
        QFile::setPermissions(path("alleenlezen"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString path(const char *name) const { return path(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_P(FailedWrite, KeepsTheOldFileAndTheDesignerStateAndSaysWhyInDutch) {
    const auto &[writer, failure] = GetParam();
    if (failure.failure == Failure::ReadOnlyFolder && geteuid() == 0)
        GTEST_SKIP() << "the superuser writes in a read-only folder";
    ASSERT_TRUE(dialogs.errors.isEmpty());
    const QByteArray pattern = contentsOf(path("begin.kzpp"));
    ASSERT_FALSE(pattern.isEmpty());

    const QString base = QStringLiteral("doel") + QLatin1String(writer.extension);
    QString name;
    switch (failure.failure) {
    case Failure::FullDisk:
        name = path(base);
        writeBytes(name, oldBytes);
        break;
    case Failure::ReadOnlyFolder:
        QDir(dir.path()).mkdir(QStringLiteral("alleenlezen"));
        name = path(QStringLiteral("alleenlezen/") + base);
        writeBytes(name, oldBytes);
        QFile::setPermissions(path("alleenlezen"), QFile::ReadOwner | QFile::ExeOwner);
        break;
    case Failure::TargetIsAFolder:
        name = path(base);
        QDir(dir.path()).mkdir(base);
        writeBytes(name + QStringLiteral("/binnen"), oldBytes);
        break;
    case Failure::FolderMissing:
        name = path(QStringLiteral("ontbreekt/") + base);
        break;
    }
    const QString folder = QFileInfo(name).absolutePath();
    const QStringList entriesBefore = entriesOf(folder);
    const FileState before = FileState::of(designer);

    dialogs.fileNames.push_back(name);
    {
        std::optional<FullDisk> full;
        if (failure.failure == Failure::FullDisk)
            full.emplace();
        (designer.*writer.command)();
    }

    // A Dutch message naming the file and why.
    ASSERT_EQ(dialogs.errors.size(), 1);
    const QString &message = dialogs.errors.first();
    std::cout << "    " << writer.id << " / " << failure.id << ": " << message.toStdString()
              << '\n';
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("%1 kon niet bewaard worden in \"%2\" (%3")
            .arg(QLatin1String(writer.what), name, QString::fromUtf8(failure.reason))))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(
        QStringLiteral("). Een bestaand bestand met die naam is niet veranderd.")));

    // The old file byte for byte, and nothing left beside it.
    switch (failure.failure) {
    case Failure::FullDisk:
    case Failure::ReadOnlyFolder:
        EXPECT_EQ(contentsOf(name), oldBytes);
        break;
    case Failure::TargetIsAFolder:
        EXPECT_TRUE(QFileInfo(name).isDir());
        EXPECT_EQ(entriesOf(name), QStringList{QStringLiteral("binnen")});
        EXPECT_EQ(contentsOf(name + QStringLiteral("/binnen")), oldBytes);
        break;
    case Failure::FolderMissing:
        EXPECT_FALSE(QFileInfo::exists(folder));
        break;
    }
    EXPECT_EQ(entriesOf(folder), entriesBefore);

    // The designer as before the command: "Bewaar" still writes to the pattern, unasked.
    EXPECT_EQ(FileState::of(designer), before);
    dialogs.requests.clear();
    TestAccess::model(designer).draad[4] = {3, 2};
    designer.savefileas();
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_NE(contentsOf(path("begin.kzpp")), pattern);
}

std::string rowName(const testing::TestParamInfo<Row> &info) {
    return std::string(std::get<0>(info.param).id) + "_" + std::get<1>(info.param).id;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FailedWrite,
                         testing::Combine(testing::ValuesIn(writers), testing::ValuesIn(failures)),
                         rowName);

// "Bewaar" to the current pattern file on a full disk: the file stays as last saved.
TEST(FailedWriteBewaar, TheCurrentPatternFileStaysAsLastSaved) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    designer.kiesaantallen();
    const QString name = dir.filePath(QStringLiteral("goed.kzpp"));
    dialogs.fileNames.push_back(name);
    designer.savefile();
    const QByteArray good = contentsOf(name);
    ASSERT_FALSE(good.isEmpty());
    TestAccess::model(designer).draad[5] = {2, 2};
    {
        FullDisk full;
        designer.savefileas();
    }
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.first().contains(name));
    EXPECT_EQ(contentsOf(name), good);
    EXPECT_EQ(designer.filename(), name);
    EXPECT_EQ(designer.model().projnaam, QStringLiteral("goed."));
}

} // namespace
} // namespace zelk
