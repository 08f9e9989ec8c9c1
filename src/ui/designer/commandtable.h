#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <span>

namespace zelk {

class Patroonvormer;
class PatroonvormerWindow;

// Where "Inrijging vast" is remembered across runs.
inline constexpr auto threadingFixedSetting = "tekenen/inrijgingVast";
// Where "Zwarte tekens" is remembered across runs.
inline constexpr auto blackMarksSetting = "weergave/zwarteTekens";

// Every command of the designer window, by a name that stays when its text changes.
enum class CommandId {
    New,
    Open,
    RecentFiles,
    Save,
    SaveAs,
    PrintBinding,
    LiftplanText,
    Print,
    Pdf,
    WifImport,
    WifExport,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    ClearChoice,
    StraightThreading,
    PointThreading,
    AdvancingThreading,
    BrokenThreading,
    Rosepath,
    TreadleAsThreaded,
    RepeatToEnd,
    ColourOrder,
    BlockOrder,
    TieUp,
    ReplaceBlocks,
    Plain,
    Twill22,
    Twill13,
    Twill31,
    Satin,
    TwillTieUp,
    MirrorTieUp,
    InvertTieUp,
    ShiftTieUp,
    ClearTieUp,
    ThreadingFixed,
    Rederive,
    Standard,
    BlackWhite,
    Impression,
    BackSide,
    Floats,
    BlackMarks,
    ZoomIn,
    ZoomOut,
    ZoomToFit,
    Liftplan,
    Profile,
    ChooseThreads,
    YarnCalculation,
    Language,
    Dutch,
    English,
    WeavingAssistant,
    WarpingPlan,
    SleyingPlan,
    TreadlingCard,
    Help,
    About,
    Insert,
    Replace,
    Restore,
    InsertMirrored,
    ReplaceMirrored,
    Delete,
    ApplySliders,
};

// Where a command is offered: a menu of the menu bar, a submenu, or a button beside the draft.
enum class CommandPlace {
    None,
    File,
    Edit,
    View,
    Threads,
    Weaving,
    Extra,
    Help,
    TieUpMenu,
    RecentMenu, // filled by the window with the files last opened
    LanguageMenu,
    EditButtons,
    SettingsBar,
};

// The menu bar's menus in their order, with their titles.
struct MenuTitle {
    CommandPlace place;
    const char *title;
};
std::span<const MenuTitle> menuTitles();

// What a command's handler works on.
struct CommandContext {
    PatroonvormerWindow &window;
    Patroonvormer &designer;
};

// The keys of a command: a standard key of the platform, then up to two more.
struct CommandKeys {
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination first{};
    QKeyCombination second{};
};

// How a command is offered and run, beyond its name and texts.
struct CommandHow {
    CommandKeys keys{};
    bool separatorBefore = false;
    // The submenu the entry opens, instead of running a handler.
    CommandPlace opens = CommandPlace::None;
    // Null where the command can always run.
    bool (*enabled)(Patroonvormer &designer) = nullptr;
    // Null where the entry is not checkable.
    bool (*checked)(Patroonvormer &designer) = nullptr;
    void (*run)(CommandContext &context) = nullptr;
};

// One command, declared once: the menus, the buttons, the tooltips, the enabled and checked
// states and the tests all read this.
struct Command {
    CommandId id;
    CommandPlace place;
    // Dutch, exactly as the menu or button shows it; translated where shown.
    const char *text;
    const char *toolTip;
    CommandHow how{};
};

std::span<const Command> commandTable();
const Command &command(CommandId id);

// The texts in the interface's language.
QString menuTitleText(const MenuTitle &menu);
QString commandText(const Command &command);

QList<QKeySequence> commandKeys(const Command &command);
// The tooltip, with the keys added where the command has them: "… (Ctrl+S)".
QString commandToolTip(const Command &command);
bool commandEnabled(const Command &command, Patroonvormer &designer);

} // namespace zelk
