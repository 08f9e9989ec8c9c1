#include "patroonvormerwindow.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftspot.h"
#include "core/canvas/rastercanvas.h"
#include "core/canvas/resourcepictures.h"
#include "core/designer/celldrag.h"
#include "core/designer/dialogs.h"
#include "core/designer/draftdocument.h"
#include "core/designer/patroonvormer.h"
#include "core/designer/pointertext.h"
#include "core/model/loomlimits.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/chooser/kleurkiezerwindow.h"
#include "ui/designer/commandtable.h"
#include "ui/designer/draftview.h"
#include "ui/designer/garenberekeningwindow.h"
#include "ui/designer/statusline.h"
#include "ui/loom/loomcommands.h"
#include "ui/widgets/labeledslider.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>

namespace zelk {

namespace {

const auto fieldStyle = QStringLiteral("background: #60AA60;");
const auto sliderBackground = QStringLiteral("#5030FF");
const auto editButtonStyle = QStringLiteral(
    "QPushButton { background: #5030FF; color: white; text-align: left top; border: 1px solid "
    "black; padding: 2px 4px; }");
const auto okButtonStyle = QStringLiteral(
    "QPushButton { background: red; color: white; border: 1px solid black; padding: 2px 4px; }");
// Where each edit button sits in its field.
struct ButtonPlace {
    CommandId command;
    int x, y;
};

const ButtonPlace editButtons[] = {
    {CommandId::Insert, 10, 10},           {CommandId::Replace, 10, 50},
    {CommandId::Restore, 10, 90},          {CommandId::InsertMirrored, 100, 10},
    {CommandId::ReplaceMirrored, 100, 50}, {CommandId::Delete, 100, 90},
};

struct SliderRow {
    const char *label;
    const char *toolTip;
    int length, minimum, maximum, offset;
    int Settings::*setting;
    // Over a long range a weaver types the exact number.
    LabeledSlider::Value value = LabeledSlider::Value::Shown;
};

const SliderRow sliderRows[] = {
    {QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow", "vakgrootte"),
     QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow",
                       "Grootte van de vakjes; geldt na \"Ok\". Ctrl met het muiswiel, Ctrl++ en "
                       "Ctrl+- veranderen de vakgrootte meteen"),
     100, smallestCellSize, largestCellSize, 692, &Settings::vakgr},
    {QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow", "aantal schachten"),
     QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow",
                       "Aantal schachten, te schuiven of te typen; geldt na \"Ok\""),
     100, minShafts, maxShafts, 582, &Settings::aantalschachten, LabeledSlider::Value::Typed},
    {QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow", "aantal trappers"),
     QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow",
                       "Aantal trappers, te schuiven of te typen; geldt na \"Ok\""),
     100, minTreadles, maxTreadles, 472, &Settings::aantaltrappers, LabeledSlider::Value::Typed},
    {QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow", "aantal draden"),
     QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow",
                       "Aantal kettingdraden, te schuiven of te typen; geldt na \"Ok\""),
     200, minEnds, maxEnds, 202, &Settings::aantaldraden, LabeledSlider::Value::Typed},
    // Beside the ends, shorter, so that the row clears "Ok" on the narrowest screens; the
    // typed number is the way to set it exactly anyway.
    {QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow", "aantal inslagen"),
     QT_TRANSLATE_NOOP("zelk::PatroonvormerWindow",
                       "Aantal inslagen, te schuiven of te typen; geldt na \"Ok\""),
     150, minPicks, maxPicks, 362, &Settings::aantalinslagen, LabeledSlider::Value::Typed},
};
constexpr int sliderCount = int(std::size(sliderRows));
// The property by which an edit button knows its command.
constexpr auto commandProperty = "zelkCommand";

QWidget *plainField(int width, int height, const QString &style) {
    auto *field = new QWidget;
    field->setFixedSize(width, height);
    field->setAttribute(Qt::WA_StyledBackground);
    field->setStyleSheet(style);
    return field;
}

} // namespace

PatroonvormerWindow::PatroonvormerWindow(Patroonvormer &designer, QWidget *parent)
    : QMainWindow(parent), designer_(designer), drag_(std::make_unique<CellDrag>(designer)) {
    setWindowIcon(zelkWindowIcon());
    setWindowTitle(designer_.windowTitle());
    // The printout and the PDF close with the loom's plans, from the values kept for the yarn
    // window and the reed.
    designer_.setLoomPlans([&d = designer_] { return loomPlansFor(d); });

    auto *central = new QWidget;
    auto *grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    logo_ = std::make_unique<RasterCanvas>(300, 60, namedRed);
    logo_->picture(10, 1, zelkLogo());
    logoCanvas_ = new CanvasWidget(*logo_);
    draftCanvas_ = new CanvasWidget(designer_.resultaat1());
    draftCanvas_->setMouseTracking(true); // the status bar follows the pointer
    draftView_ = new DraftView(draftCanvas_);
    designer_.setRoom(roomOnScreen(), scrollBarExtent());
    buildSettingsBar();
    paletteCanvas_ = new CanvasWidget(designer_.kleurpal2());
    paletteCanvas_->setMouseTracking(true);
    buildEditButtons();
    layoutForRoom();

    auto *statusBar = new QStatusBar;
    statusBar->setSizeGripEnabled(false);
    pointerText_ = new StatusLine;
    statusBar->addWidget(pointerText_, 1);

    // Row 1 stays empty, so the draft canvas lies directly below the settings bar. The status
    // bar lies under the canvas only: beside it the buttons and the palette, one above the other,
    // still fit where the screen is low; row 4 takes what they need beyond canvas and status bar.
    const int buttonsAndPalette = editButtonField_->height() + paletteCanvas_->height();
    grid->addWidget(settingsBar_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(logoCanvas_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(draftView_, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(statusBar, 3, 0);
    grid->addWidget(editButtonField_, 2, 1, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(paletteCanvas_, 2, 1, 3, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addItem(new QSpacerItem(0, buttonsAndPalette, QSizePolicy::Fixed, QSizePolicy::Fixed), 2,
                  1, 3, 1);
    grid->setRowStretch(4, 1);
    setCentralWidget(central);

    connectCanvases();
    // Kept across runs, as the entry is.
    designer_.setThreadingFixed(
        QSettings().value(QString::fromLatin1(threadingFixedSetting), false).toBool());
    designer_.setBlackMarks(
        QSettings().value(QString::fromLatin1(blackMarksSetting), false).toBool());
    buildMenus();
    followDesigner();
    designer_.kiesaantallen();
}

// The screen follows what the designer paints and what the document says changed: no command
// shows its own result.
void PatroonvormerWindow::followDesigner() {
    const DraftPainter &painter = designer_.painter();
    connect(&painter, &DraftPainter::painted, draftCanvas_, &CanvasWidget::refresh);
    connect(&painter, &DraftPainter::painted, this, &PatroonvormerWindow::showPainted);
    connect(&painter, &DraftPainter::painted, paletteCanvas_, &CanvasWidget::refresh);
    DraftDocument &document = designer_.document();
    connect(&document, &DraftDocument::changed, this, &PatroonvormerWindow::followDraft);
    connect(&document, &DraftDocument::projectNameChanged, this, &PatroonvormerWindow::showTitle);
    draftsShown_ = designer_.draftsSetInPlace();
    showTitle();
}

// Presses, drags and pointer moves on the draft and the palette go to the designer and the
// status bar.
void PatroonvormerWindow::connectCanvases() {
    connect(draftView_, &DraftView::pressed, this, [this](Qt::MouseButton button, int x, int y) {
        // Ctrl adds a foot on the pick rather than replacing its treadle.
        const bool adding = draftCanvas_->pressModifiers() & Qt::ControlModifier;
        if (button == Qt::LeftButton)
            drag_->press(x, y, adding);
    });
    connect(draftView_, &DraftView::dragged, this, [this](int x, int y) { drag_->move(x, y); });
    connect(draftView_, &DraftView::released, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            drag_->release();
    });
    connect(draftView_, &DraftView::moved, this, [this](int x, int y) {
        pointer_ = QPoint(x, y);
        showPointerText();
    });
    connect(draftView_, &DraftView::pointerLeft, this, [this] {
        pointer_.reset();
        showPointerText();
    });
    connect(draftView_, &DraftView::zoomRequested, this, &PatroonvormerWindow::zoom);
    connect(draftView_, &DraftView::scrollRequested, this, [this](QPoint scroll) {
        // Where the panes cannot go, the bars go back to where they are.
        if (!designer_.scrollTo(scroll))
            draftView_->showLayout(designer_.paneLayout(), designer_.settings().vakgr);
    });
    connect(paletteCanvas_, &CanvasWidget::moved, this, [this](int x, int y) {
        pointerText_->setText(palettePointText(designer_.model(), x, y));
    });
    connect(paletteCanvas_, &CanvasWidget::pointerLeft, pointerText_, &StatusLine::clear);
    connect(paletteCanvas_, &CanvasWidget::pressed, this,
            [this](Qt::MouseButton button, int x, int y) {
                if (button == Qt::LeftButton)
                    designer_.kiesactiefdr(x, y);
                else if (button == Qt::MiddleButton || button == Qt::RightButton)
                    designer_.veranderkleur(x, y);
            });
}

PatroonvormerWindow::~PatroonvormerWindow() {
    delete chooser_;
}

void PatroonvormerWindow::buildSettingsBar() {
    settingsBar_ = plainField(canvasWidth(designer_.room()), 62, fieldStyle);
    for (int i = 0; i < sliderCount; ++i) {
        const SliderRow &row = sliderRows[i];
        auto *slider = new LabeledSlider(tr(row.label), row.length, row.minimum, row.maximum,
                                         sliderBackground, settingsBar_, row.value);
        slider->setToolTip(tr(row.toolTip));
        slider->setValueQuietly(designer_.sliders().*row.setting);
        const auto setting = row.setting;
        connect(slider, &LabeledSlider::valueChanged, this,
                [this, setting](int value) { designer_.sliders().*setting = value; });
        sliders_[i] = slider;
    }
    const Command &ok = command(CommandId::ApplySliders);
    okButton_ = new QPushButton(commandText(ok), settingsBar_);
    okButton_->setStyleSheet(okButtonStyle);
    okButton_->setToolTip(commandToolTip(ok));
    // A click leaves the focus with the draft, whose frame and scroll bars would otherwise be
    // painted again at the next cell clicked.
    okButton_->setFocusPolicy(Qt::TabFocus);
    okButton_->adjustSize();
    connect(okButton_, &QPushButton::clicked, this, [this, &ok] {
        for (LabeledSlider *slider : sliders_)
            slider->takeTypedValue();
        runCommand(ok);
    });
}

void PatroonvormerWindow::layoutForRoom() {
    const ScreenSize room = designer_.room();
    settingsBar_->setFixedSize(canvasWidth(room), 62);
    for (int i = 0; i < sliderCount; ++i)
        sliders_[i]->move(designer_.RKant() - sliderRows[i].offset, 4);
    okButton_->move(floorDiv(designer_.RKant() - 500, 2) - 50, 20);
    draftView_->setFixedSize(canvasWidth(room), canvasHeight(room));
}

QMargins PatroonvormerWindow::frameMargins() const {
    // Asked of the window system each time: a window manager frames the window after it is
    // shown, and the widget learns of that only at its next move.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

ScreenSize PatroonvormerWindow::roomOnScreen() const {
    const QRect available = screen()->availableGeometry();
    const QMargins frame = frameMargins();
    return roomInside(available.width(), available.height(), frame.left() + frame.right(),
                      frame.top() + frame.bottom());
}

int PatroonvormerWindow::scrollBarExtent() const {
    // What the scroll area lays out by.
    return draftView_->verticalScrollBar()->sizeHint().width();
}

void PatroonvormerWindow::fitToScreen() {
    const ScreenSize room = roomOnScreen();
    if (room == designer_.room())
        return;
    designer_.setRoom(room, scrollBarExtent());
    layoutForRoom();
    centralWidget()->layout()->activate();
    layout()->activate();
    adjustSize();
    // Back inside the available area, its top left first should it ever be too large. Placed by
    // its inner area: the widget may not know its frame yet.
    const QRect available = screen()->availableGeometry();
    const QMargins margins = frameMargins();
    const QRect frame = geometry().marginsAdded(margins);
    const int x =
        std::max(available.left(), std::min(frame.x(), available.right() + 1 - frame.width()));
    const int y =
        std::max(available.top(), std::min(frame.y(), available.bottom() + 1 - frame.height()));
    setGeometry(QRect(QPoint(x + margins.left(), y + margins.top()), size()));
}

void PatroonvormerWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    fitToScreen(); // the frame is known once the window is shown
}

void PatroonvormerWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    fitToScreen(); // onto another screen, or framed by the window manager
}

void PatroonvormerWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // A window manager activates a window once it has framed it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        fitToScreen();
    if (event->type() == QEvent::LanguageChange && okButton_)
        retranslate();
}

// Every text the window shows, again in the interface's language; the draft stays as it is.
void PatroonvormerWindow::retranslate() {
    for (const auto &[menu, entry] : menus_)
        entry->setTitle(menuTitleText(menu));
    for (const auto &[id, action] : actions_) {
        const Command &c = command(id);
        action->setText(commandText(c));
        action->setToolTip(commandToolTip(c));
    }
    for (int i = 0; i < sliderCount; ++i) {
        sliders_[i]->setLabel(tr(sliderRows[i].label));
        sliders_[i]->setToolTip(tr(sliderRows[i].toolTip));
    }
    const QList<QPushButton *> buttons = editButtonField_->findChildren<QPushButton *>()
                                         << okButton_;
    for (QPushButton *button : buttons) {
        const Command &c = button == okButton_
                               ? command(CommandId::ApplySliders)
                               : command(CommandId(button->property(commandProperty).toInt()));
        button->setText(commandText(c));
        button->setToolTip(commandToolTip(c));
    }
    showHistory();
    showTitle();
    showPointerText();
}

void PatroonvormerWindow::zoom(int steps, QPoint canvasPoint) {
    zoomTo(zoomedCellSize(designer_.settings().vakgr, steps), canvasPoint);
}

void PatroonvormerWindow::zoomToFit() {
    zoomTo(fittingCellSize(designer_.settings(), designer_.room()), QPoint());
    designer_.scrollTo(QPoint(0, 0));
}

void PatroonvormerWindow::zoomTo(int cellSize, QPoint canvasPoint) {
    const int size = designer_.settings().vakgr;
    if (cellSize == size)
        return;
    const QPoint inView = draftView_->viewPointOf(canvasPoint);
    const DraftGeometry before = designer_.geometry();
    designer_.zoom(cellSize);
    draftView_->showAt(zoomedPoint(before, designer_.geometry(), canvasPoint), inView);
    if (pointer_) {
        pointer_ = draftView_->canvasPointAt(inView);
        showPointerText();
    }
}

void PatroonvormerWindow::zoomAtPointer(int steps) {
    const QWidget *viewport = draftView_->viewport();
    zoom(steps, pointer_.value_or(draftView_->canvasPointAt(viewport->rect().center())));
}

void PatroonvormerWindow::showPointerText() {
    // Over a picture of the cloth alone, no cell lies under the pointer: the line says why a
    // click there draws nothing.
    const QString notice = noDrawingText(designer_.shownView());
    pointerText_->setText(!pointer_ ? QString()
                          : !notice.isEmpty()
                              ? notice
                              : draftPointText(designer_.model(), designer_.geometry(),
                                               pointer_->x(), pointer_->y()));
}

void PatroonvormerWindow::buildEditButtons() {
    editButtonField_ = plainField(300, 130, fieldStyle);
    for (const ButtonPlace &entry : editButtons) {
        const Command &c = command(entry.command);
        auto *button = new QPushButton(commandText(c), editButtonField_);
        button->setProperty(commandProperty, int(c.id));
        button->setStyleSheet(editButtonStyle);
        button->setToolTip(commandToolTip(c));
        button->setFocusPolicy(Qt::TabFocus); // as "Ok": the focus stays with the draft
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 10);
        button->adjustSize();
        button->move(entry.x, entry.y);
        connect(button, &QPushButton::clicked, this, [this, &c] { runCommand(c); });
    }
}

QPushButton *PatroonvormerWindow::editButton(const QString &text) const {
    for (QPushButton *button : editButtonField_->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

void PatroonvormerWindow::buildMenus() {
    std::map<CommandPlace, QMenu *> menus;
    for (const MenuTitle &menu : menuTitles()) {
        menus[menu.place] = menuBar()->addMenu(menuTitleText(menu));
        menus[menu.place]->setToolTipsVisible(true);
        menus_.emplace_back(menu, menus[menu.place]);
    }
    for (const Command &c : commandTable()) {
        const auto into = menus.find(c.place);
        if (into == menus.end())
            continue; // a button
        QMenu *menu = into->second;
        if (c.how.separatorBefore)
            menu->addSeparator();
        QAction *action = nullptr;
        if (c.how.opens != CommandPlace::None) {
            QMenu *submenu = menu->addMenu(commandText(c));
            submenu->setToolTipsVisible(true);
            menus[c.how.opens] = submenu;
            action = submenu->menuAction();
        } else {
            action = menu->addAction(commandText(c));
            connect(action, &QAction::triggered, this, [this, &c] { runCommand(c); });
        }
        action->setData(int(c.id));
        action->setShortcuts(commandKeys(c));
        action->setToolTip(commandToolTip(c));
        action->setCheckable(c.how.checked != nullptr);
        actions_[c.id] = action;
    }
    // One language at a time.
    auto *languages = new QActionGroup(this);
    for (const CommandId id : {CommandId::Dutch, CommandId::English})
        languages->addAction(actions_.at(id));
    recentMenu_ = menus[CommandPlace::RecentMenu];
    connect(recentMenu_, &QMenu::aboutToShow, this, &PatroonvormerWindow::listRecentFiles);
    listRecentFiles();
    QUndoStack &history = designer_.document().history();
    connect(&history, &QUndoStack::indexChanged, this, &PatroonvormerWindow::showHistory);
    connect(&history, &QUndoStack::cleanChanged, this, &PatroonvormerWindow::showHistory);
    showHistory();
    showCommandStates();
}

QAction *PatroonvormerWindow::commandAction(CommandId id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void PatroonvormerWindow::runCommand(const Command &command) {
    CommandContext context{*this, designer_};
    command.how.run(context);
    // A switch refused leaves the draft as it was, and its entry's check with it.
    showCommandStates();
}

void PatroonvormerWindow::showCommandStates() {
    for (const auto &[id, action] : actions_) {
        const Command &c = command(id);
        action->setEnabled(commandEnabled(c, designer_));
        if (c.how.checked)
            action->setChecked(c.how.checked(designer_));
    }
}

void PatroonvormerWindow::openYarnCalculation() {
    const DraftGeometry g = designer_.geometry();
    GarenberekeningWindow::open(*this, designer_.model(), g.ends, g.shownPicks,
                                [this](long long ends) { designer_.setEndCount(ends); });
}

void PatroonvormerWindow::showPainted() {
    draftView_->showLayout(designer_.paneLayout(), designer_.settings().vakgr);
    showSliders();
    // What the canvas shows, the open yarn window counts.
    const DraftGeometry g = designer_.geometry();
    GarenberekeningWindow::refreshOpen(*this, g.ends, g.shownPicks);
    if (pointer_)
        showPointerText();
}

void PatroonvormerWindow::followDraft() {
    showSliders();
    showTitle();
    showCommandStates();
    // A draft set in place starts at its top left, not where the last one was scrolled to.
    if (const int drafts = designer_.draftsSetInPlace(); drafts != draftsShown_) {
        draftsShown_ = drafts;
        designer_.scrollTo(QPoint(0, 0));
    }
}

void PatroonvormerWindow::showSliders() {
    for (int i = 0; i < sliderCount; ++i)
        sliders_[i]->setValueQuietly(designer_.sliders().*sliderRows[i].setting);
}

void PatroonvormerWindow::showTitle() {
    // The mark shows while the draft has changes not yet saved.
    setWindowTitle(designer_.windowTitle() + QStringLiteral("[*]"));
    showModified();
}

void PatroonvormerWindow::showModified() {
    // Qt sets the window's title anew on every call, even when the mark stays as it is.
    if (const bool modified = designer_.document().isModified(); modified != isWindowModified())
        setWindowModified(modified);
}

void PatroonvormerWindow::showHistory() {
    // Each entry names the step it would take back or do again, and is grey without one.
    const QUndoStack &history = designer_.document().history();
    const auto name = [this](CommandId id, const QString &step) {
        const Command &c = command(id);
        const QString prefix = commandText(c);
        const bool can = commandEnabled(c, designer_);
        //: An undo or redo entry with the step it takes: "Ongedaan maken: Inslagen kleuren".
        actions_.at(id)->setText(can ? tr("%1: %2").arg(prefix, step) : prefix);
        actions_.at(id)->setEnabled(can);
    };
    name(CommandId::Undo, history.undoText());
    name(CommandId::Redo, history.redoText());
    showModified();
}

void PatroonvormerWindow::listRecentFiles() {
    // Made again each time the menu opens: never while one of its entries runs.
    recentMenu_->clear();
    for (const QString &name : designer_.recentFiles().names())
        recentMenu_->addAction(name, this, [this, name] { designer_.openRecent(name); });
}

void PatroonvormerWindow::on_totclosing() {
    close(); // the close request asks the question
}

KleurkiezerWindow *PatroonvormerWindow::chooser() const {
    return chooser_;
}

void PatroonvormerWindow::kieskleur() {
    if (!chooser_ || chooser_->isHidden()) { // a closed one is on its way out
        // Assignments reach the designer's canvases only at its next full redraw.
        chooser_ = new KleurkiezerWindow(designer_.document(), designer_.dialogs());
    }
    chooser_->setWindowState(chooser_->windowState() & ~Qt::WindowMinimized);
    chooser_->show();
    chooser_->raise();
    chooser_->activateWindow();
}

void PatroonvormerWindow::closeEvent(QCloseEvent *event) {
    if (!closing_ && !designer_.on_totclosing()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    // The chooser goes with the program, without its own closing question.
    if (chooser_)
        chooser_->sluitvenster();
    // Every other window of the program goes with it.
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace zelk
