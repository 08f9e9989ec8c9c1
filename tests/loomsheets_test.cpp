#include "core/loom/loomsheet.h"
#include "core/loom/sleyingplan.h"
#include "core/loom/treadlingcard.h"
#include "core/loom/warpingplan.h"
#include "core/model/threadusage.h"
#include "sampletwill.h"
#include "testsupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zelk {
namespace {

// A warp wound from (count, thread) runs, `times` over; thread 0 is an empty end.
DraftModel warp(const std::vector<std::pair<int, int>> &runs, int times = 1) {
    DraftModel m = startupModel();
    int end = 0;
    for (int t = 0; t < times; ++t)
        for (const auto &[count, thread] : runs)
            for (int i = 0; i < count; ++i, ++end)
                m.draad[std::size_t(end)] = {thread, end % 4};
    return m;
}

TEST(WarpingPlan, ColourOrderIsGroupedWithItsRepeats) {
    struct Case {
        const char *name;
        DraftModel model;
        int ends;
        const char *order;
    };
    DraftModel withGap = warp({{4, 3}, {2, 7}}, 3);
    withGap.draad[2].thread = 0; // an empty end is not wound
    const Case cases[] = {
        {"4x3 2x7 over 240 ends", warp({{4, 3}, {2, 7}}, 40), 240,
         "40 × (4 × draad 3, 2 × draad 7)"},
        {"a repeat and a tail", warp({{4, 3}, {2, 7}, {4, 3}, {2, 7}, {5, 1}}), 17,
         "2 × (4 × draad 3, 2 × draad 7), 5 × draad 1"},
        {"a border, a repeat, a border",
         warp({{6, 1}, {1, 2}, {1, 3}, {1, 2}, {1, 3}, {1, 2}, {1, 3}, {6, 1}}), 18,
         "6 × draad 1, 3 × (1 × draad 2, 1 × draad 3), 6 × draad 1"},
        // The first repeat found from the start is wound as one.
        {"empty end left out", withGap, 18,
         "3 × draad 3, 2 × (2 × draad 7, 4 × draad 3), 2 × draad 7"},
        {"no warp", startupModel(), 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(warpingPlan(c.model, c.ends, {}).orderText(), QString::fromUtf8(c.order))
            << c.name;
}

TEST(WarpingPlan, EndsAndYarnPerThreadAsWorkedByHand) {
    // 3 m woven with 10 % take-up and 0.7 m lost: 3 × 1.1 + 0.7 = 4.0 m an end.
    const WarpingPlan plan = warpingPlan(warp({{4, 3}, {2, 7}}, 40), 240, {});
    EXPECT_EQ(plan.totalEnds, 240);
    EXPECT_DOUBLE_EQ(plan.metresPerEnd, 4.0);
    const QStringList lines = plan.lines();
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QStringList{QStringLiteral("Per kettingdraad 4,0 m"),
                           QStringLiteral("draad 3: 160 draden, 640,0 m"),
                           QStringLiteral("draad 7: 80 draden, 320,0 m"),
                           QStringLiteral("totaal: 240 draden, 960,0 m")}));
}

// Every "draad T: N draden" of the written sheet, plain and RTF, says the thread's ends.
TEST(WarpingPlan, PrintedLinesGiveEachThreadsEnds) {
    const DraftModel model = sampleTwill(QStringLiteral("#ff0000"), QStringLiteral("#800000"));
    const int ends = sampleSettings.aantaldraden;
    const ThreadUsage usage = threadUsage(model, ends, 0);
    const LoomSheet sheet{model.projnaam, warpingPlan(model, ends, {}).lines()};
    const QRegularExpression line(QStringLiteral("draad (\\d+): (\\d+) draden"));
    for (const QString &text :
         {QString::fromUtf8(sheetText(sheet)), QString::fromLatin1(sheetRtf(sheet))}) {
        std::array<int, threadCount> printed{};
        for (auto m = line.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            printed[std::size_t(match.captured(1).toInt())] = match.captured(2).toInt();
        }
        std::array<int, threadCount> expected = usage.ends;
        expected[0] = 0;
        EXPECT_EQ(printed, expected);
    }
}

TEST(SleyingPlan, OrderAndWidthAsWorkedByHand) {
    struct Case {
        double sett;
        int reed, ends;
        const char *order;
        int dents;
        double width;
        std::vector<int> lastDents;
    };
    const Case cases[] = {
        // 8 ends in 5 dents: three dents of 2, two of 1; 240 / 8 × 5 = 150 dents = 30 cm.
        {8, 50, 240, "2-2-1-2-1", 150, 30.0, {}},
        // 7 ends in 4 dents; 34 repeats take 238 ends in 136 dents, the last 2 one dent more.
        {7, 40, 240, "2-2-2-1", 137, 34.25, {2}},
        {8, 40, 240, "2", 120, 30.0, {}},
        // Fewer ends than dents leave empty dents.
        {4, 50, 20, "1-1-1-1-0", 25, 5.0, {}},
        {7.5, 50, 15, "2-1", 10, 2.0, {}},
    };
    for (const Case &c : cases) {
        const auto plan = sleyingPlan(c.sett, c.reed, c.ends);
        ASSERT_TRUE(plan) << c.order;
        EXPECT_EQ(plan->orderText(), QString::fromUtf8(c.order));
        EXPECT_EQ(plan->dents, c.dents) << c.order;
        EXPECT_DOUBLE_EQ(plan->widthCm, c.width) << c.order;
        EXPECT_EQ(plan->lastDents, c.lastDents) << c.order;
    }
    EXPECT_FALSE(sleyingPlan(0, 50, 240));
    EXPECT_FALSE(sleyingPlan(8, 0, 240));
}

TEST(SleyingPlan, SheetSaysHowAnUnevenOrderIsSpread) {
    EXPECT_EQ(sleyingPlan(8, 50, 240)->lines(),
              (QStringList{QStringLiteral("Rietplan"), QString(),
                           QStringLiteral("Kettingdichtheid 8,0 draden per cm, riet 50 tanden per "
                                          "10 cm"),
                           QStringLiteral("Per tand: 2-2-1-2-1 (8 draden in 5 tanden, steeds "
                                          "herhaald)"),
                           QStringLiteral("Gemiddeld 1,60 draden per tand: dat komt niet gelijk "
                                          "uit. 3 van de 5 tanden krijgen 2 draden, de andere 1, "
                                          "zo gelijk mogelijk verdeeld."),
                           QStringLiteral("Breedte in het riet: 30,0 cm, 150 tanden voor 240 "
                                          "draden")}));
    EXPECT_EQ(sleyingPlan(7, 40, 240)->lines().last(),
              QStringLiteral("De laatste herhaling is niet vol: de laatste tanden krijgen 2"));
}

TEST(TreadlingCard, GroupsByTheRepeatWithTabbyBetween) {
    DraftModel m = startupModel();
    m.projnaam = QStringLiteral("keper");
    tieTwill22(m.trapper);
    m.trapper[1][4] = m.trapper[3][4] = true;
    m.trapper[2][5] = m.trapper[4][5] = true;
    for (int k = 1; k <= 5; ++k)
        m.inslag[std::size_t(k)] = {1, treadleBit((k - 1) % 2)};
    const Settings settings{.aantalschachten = 4, .aantaltrappers = 6, .aantalinslagen = 5};
    const WeavingOptions tabby{
        .tabby = true, .tabbyA = treadleBit(4), .tabbyB = treadleBit(5), .tabbyThread = 2};
    const LoomSheet card = treadlingCard(m, settings, tabby);
    EXPECT_EQ(card.lines,
              (QStringList{QStringLiteral("Trapkaart  keper"),
                           QStringLiteral("5 inslagen, herhaling van 2"), QString(),
                           QStringLiteral("   1  trapper 1                 draad 1"),
                           QStringLiteral("     binding  trapper 5  draad 2"),
                           QStringLiteral("   2  trapper 2                 draad 1"),
                           QStringLiteral("     binding  trapper 6  draad 2"), QString(),
                           QStringLiteral("   3  trapper 1                 draad 1"),
                           QStringLiteral("     binding  trapper 5  draad 2"),
                           QStringLiteral("   4  trapper 2                 draad 1"),
                           QStringLiteral("     binding  trapper 6  draad 2"), QString(),
                           QStringLiteral("   5  trapper 1                 draad 1"),
                           QStringLiteral("     binding  trapper 5  draad 2")}));
    EXPECT_TRUE(sheetPdf(card).startsWith("%PDF"));
}

} // namespace
} // namespace zelk
