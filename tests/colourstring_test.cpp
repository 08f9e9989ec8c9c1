/*
 * Checks the conversions between colour components and "#rrggbb" strings, in both directions, and
 * the values a new draft starts with. Packing and reading are tested on their own first; the shade
 * test then chains them, reading a string, halving its components and packing the result again.
 */
#include "core/model/colourstring.h"
#include "core/model/draftmodel.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

struct PackCase {
    int r, g, b;
    const char *expected;
};

// The expected strings follow from one sum, r * 65536 + g * 256 + b, with no clamping per
// component: 0, -1, 300 gives -256 + 300 = 44, "#00002c". A sum of exactly 16777216 gives
// "#000000"; a larger or negative one gives "#000002".
TEST(RGBnaarstr, PacksComponentsWithCarryBorrowAndRangeCheck) {
    const PackCase cases[] = {
        {0, 0, 0, "#000000"},       {255, 255, 255, "#ffffff"}, {187, 187, 1, "#bbbb01"},
        {10, 20, 30, "#0a141e"},    {0, 256, 0, "#010000"},     {1, 0, -1, "#00ffff"},
        {0, -1, 300, "#00002c"},    {256, 0, 0, "#000000"},     {255, 255, 256, "#000000"},
        {255, 255, 257, "#000002"}, {300, 0, 0, "#000002"},     {-1, 0, 0, "#000002"},
        {0, 0, -1, "#000002"},
    };
    for (const PackCase &c : cases) {
        EXPECT_EQ(RGBnaarstr(c.r, c.g, c.b).toStdString(), c.expected)
            << c.r << ", " << c.g << ", " << c.b;
        // The number drawing uses must be the very colour of the string.
        EXPECT_EQ(RGBnaargetal(c.r, c.g, c.b), std::stoi(c.expected + 1, nullptr, 16))
            << c.r << ", " << c.g << ", " << c.b;
    }
}

TEST(ColourString, ReadsBothCasesAndRejectsWhatIsNoColour) {
    EXPECT_EQ(readColourString(QStringLiteral("#BBbb01")), (Rgb{187, 187, 1}));
    EXPECT_EQ(readColourString(QStringLiteral("#0a141e")), (Rgb{10, 20, 30}));
    // Each string breaks the form in one way: wrong length, misplaced "#", or a character that is
    // no hex digit.
    for (const char *bad : {"", "#", "#12345", "#1234567", "123456#", "#12345g", "red", " #123456"})
        EXPECT_FALSE(readColourString(QString::fromLatin1(bad))) << bad;
}

// For "#F0F0E9", 240 halves to 120 (78) and 233 to 116 (74).
TEST(ShadeRule, HalvesEachComponentFlooredBeforePacking) {
    const std::pair<const char *, const char *> cases[] = {
        {"#BBBB01", "#5d5d00"}, {"#bbbb01", "#5d5d00"}, {"#ffffff", "#7f7f7f"},
        {"#F0F0E9", "#787874"}, {"#010101", "#000000"},
    };
    for (const auto &[colour, shade] : cases)
        EXPECT_EQ(shadeColour(*readColourString(QString::fromLatin1(colour))).toStdString(), shade)
            << colour;
    // Kept chooser components may be negative: -1 halves to -1, not 0.
    EXPECT_EQ(shadeColour({1, 0, -1}), QStringLiteral("#000002"));
}

TEST(StartupModel, HasTheStartPaletteAndTheStraightTieUp) {
    const DraftModel m = startupModel();
    EXPECT_EQ(m.draadEigensch[0], (ThreadEntry{QStringLiteral("#F0F0E9"), 0, std::nullopt}));
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(m.draadEigensch[k],
                  (ThreadEntry{QStringLiteral("#BBBB01"), 8, QStringLiteral("#444400")}));
    // Rows count from 1 and columns from 0, so row 1 ties column 0 and row 10 column 9; row 0,
    // rows 11 to 20 and the last two columns stay empty.
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(m.trapper[r][c], r >= 1 && r <= 10 && c == r - 1) << r << ", " << c;
    EXPECT_EQ(m.draad[400], (WarpEnd{0, 0}));
    EXPECT_EQ(m.inslag[0], (WeftPick{0, treadleBit(0)}));
    EXPECT_EQ(m.actiefdr, 1);
    EXPECT_EQ(m.projnaam, QStringLiteral("nieuw"));
}

} // namespace
} // namespace zelk
