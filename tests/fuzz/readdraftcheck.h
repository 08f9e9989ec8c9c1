#pragma once
// What every draft reader must give the fuzzers: either a draft that fits the model or a
// refusal, and nothing else.
#include "core/files/wifreader.h"
#include "core/model/treadlingmode.h"

#include <cstdint>
#include <cstdlib>

inline void checkReadDraft(const zelk::ReadResult<zelk::WifDraft> &r) {
    if (r.ok() == !r.errorString().isEmpty())
        std::abort();
    if (!r.ok())
        return;
    const zelk::WifDraft &d = r.value();
    const zelk::Settings &s = d.settings;
    if (s.aantalschachten < 2 || s.aantalschachten > zelk::maxShafts || s.aantaltrappers < 2 ||
        s.aantaltrappers > zelk::maxTreadles || s.aantaldraden < 2 ||
        s.aantaldraden > zelk::maxEnds || s.aantalinslagen < zelk::minPicks ||
        s.aantalinslagen > zelk::maxPicks)
        std::abort();
    for (const zelk::WarpEnd &e : d.draad)
        if (e.thread < 0 || e.thread > 20 || e.shaft < 0 || e.shaft >= s.aantalschachten)
            std::abort();
    // A liftplan's picks press a treadle per shaft.
    const int columns = zelk::TreadlingMode::of(s).columns(s);
    for (const zelk::WeftPick &p : d.inslag)
        if (p.thread < 0 || p.thread > 20 || (std::uint64_t(p.treadles) >> columns) != 0)
            std::abort();
    // A thickness of 0 is a thread's own: +Zelk's files give it back as written.
    for (int t = 1; t <= 20; ++t)
        if (d.threads[t].thickness < 0 || d.threads[t].thickness > 10 ||
            d.threads[t].colour.size() != 7)
            std::abort();
}
