#include "core/canvas/rastercanvas.h"
#include "core/designer/patroonvormer.h"
#include "core/files/picturewriter.h"
#include "filebytes.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace zelk {
namespace {

bool writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(PictureExportTest, OnlyExactLowerCaseEndingsArePictureNames) {
    struct Case {
        const char *name;
        const char *format;
    };
    const Case cases[] = {
        {"/x/a.jpg", "JPEG"},  {"/x/a.png", "PNG"},    {"/x/a.JPG", nullptr},
        {"/x/a.PNG", nullptr}, {"/x/a.jpeg", nullptr}, {"/x/a.png.kzpp", nullptr},
        {"/x/ajpg", nullptr},  {"", nullptr},
    };
    for (const Case &c : cases) {
        const char *format = pictureFormatFor(QLatin1String(c.name));
        EXPECT_TRUE(format == c.format || (format && c.format && !std::strcmp(format, c.format)))
            << c.name;
    }
}

class PictureExportDesignerTest : public testing::Test {
  protected:
    PictureExportDesignerTest() : designer(startupModel(), {1920, 1080}, dialogs) {
        DraftModel &m = TestAccess::model(designer);
        for (int c = 0; c < 150; ++c)
            m.draad[c] = {1 + c % 20, c % 4};
        for (int p = 1; p <= 80; ++p)
            m.inslag[p] = {1 + (p * 7) % 20, treadleBit(p % 4)};
        for (int k = 1; k <= 20; ++k)
            m.draadEigensch[k].colour =
                QStringLiteral("#%1").arg(k * 12345, 6, 16, QLatin1Char('0'));
        designer.kiesaantallen();
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_F(PictureExportDesignerTest, APictureHoldsTheCanvasPixelsInEveryView) {
    struct View {
        const char *name;
        void (Patroonvormer::*command)();
    };
    const View views[] = {
        {"Standaard", &Patroonvormer::kiesaantallen},
        {"Zwart-Wit", &Patroonvormer::TekenZwW},
        {"Impressie", &Patroonvormer::impressie},
        {"Achterzijde", &Patroonvormer::achterkant},
    };
    for (const View &view : views) {
        SCOPED_TRACE(view.name);
        (designer.*view.command)();
        const QImage &canvas = designer.resultaat1().image();

        PictureWriter writer;
        ASSERT_TRUE(writer.write(path("v.png"), designer.resultaat1().image()))
            << qPrintable(writer.errorString());
        QImageReader png(path("v.png"));
        EXPECT_EQ(png.format(), QByteArray("png"));
        const QImage saved = png.read().convertToFormat(canvas.format());
        EXPECT_EQ(saved.size(), QSize(1674, 912));
        EXPECT_TRUE(saved == canvas);

        ASSERT_TRUE(writer.write(path("v.jpg"), designer.resultaat1().image()))
            << qPrintable(writer.errorString());
        QImageReader jpeg(path("v.jpg"));
        EXPECT_EQ(jpeg.format(), QByteArray("jpeg"));
        EXPECT_EQ(jpeg.read().size(), canvas.size());
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// A picture shows its work going on; "Annuleren" before it is written leaves the old file as it
// was and the designer's file name too, and a picture left to finish is written.
TEST_F(PictureExportDesignerTest, AStoppedPictureLeavesTheOldFile) {
    const QByteArray old("oud plaatje\n");
    ASSERT_TRUE(writeAll(path("rok.png"), old));
    const QString before = designer.filename();
    dialogs.fileNames = {path("rok.png")};
    dialogs.stopWorkAfter = 2; // after painting, before writing
    designer.savefile();
    EXPECT_EQ(dialogs.works, QStringList{QStringLiteral("+Zelk   kies file|Het plaatje \"%1\" "
                                                        "wordt gemaakt…")
                                             .arg(path("rok.png"))});
    EXPECT_EQ(dialogs.workSteps, (QStringList{QStringLiteral("0/2"), QStringLiteral("1/2")}));
    EXPECT_EQ(contentsOf(path("rok.png")), old);
    EXPECT_EQ(designer.filename(), before);
    EXPECT_TRUE(dialogs.errors.isEmpty());

    dialogs.stopWorkAfter.reset();
    dialogs.fileNames = {path("rok.png")};
    designer.savefile();
    EXPECT_EQ(QImage(path("rok.png")).size(), designer.resultaat1().image().size());
    EXPECT_EQ(designer.filename(), path("rok.png"));
}

TEST(PictureExportTest, AFailedExportLeavesTheOldFileWholeAndSaysWhyInDutch) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("oud.jpg"));
    const QByteArray old("the picture saved before");
    ASSERT_TRUE(writeAll(name, old));

    // Wider than any JPEG can be: the encoder refuses before anything is written.
    const RasterCanvas tooWide(70000, 2, 0xff336699);
    PictureWriter writer;
    EXPECT_FALSE(writer.write(name, tooWide.image()));
    EXPECT_EQ(writer.errorString(),
              QStringLiteral("Het plaatje kon niet bewaard worden in \"%1\" (het kon niet "
                             "als JPEG worden gemaakt). Een bestaand bestand met die naam "
                             "is niet veranderd.")
                  .arg(name));
    EXPECT_EQ(contentsOf(name), old);

    const QString missing = dir.filePath(QStringLiteral("ontbreekt/x.png"));
    EXPECT_FALSE(writer.write(missing, RasterCanvas(10, 10, 0xff000000).image()));
    EXPECT_TRUE(writer.errorString().contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(PictureExportTest, ANameThatIsNoPictureNameWritesNothing) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.PNG"));
    PictureWriter writer;
    EXPECT_FALSE(writer.write(name, RasterCanvas(10, 10, 0xff000000).image()));
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_FALSE(QFile::exists(name));
}

} // namespace
} // namespace zelk
