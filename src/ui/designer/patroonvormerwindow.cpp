#include "patroonvormerwindow.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftspot.h"
#include "core/canvas/rastercanvas.h"
#include "core/canvas/resourcepictures.h"
#include "core/designer/celldrag.h"
#include "core/designer/clipboardcommands.h"
#include "core/designer/dialogs.h"
#include "core/designer/draftdocument.h"
#include "core/designer/draftpdfcommand.h"
#include "core/designer/floatcommand.h"
#include "core/designer/patroonvormer.h"
#include "core/designer/pointertext.h"
#include "core/editing/fillrules.h"
#include "core/model/loomlimits.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/chooser/kleurkiezerwindow.h"
#include "ui/designer/designertooltips.h"
#include "ui/designer/draftprinting.h"
#include "ui/designer/draftview.h"
#include "ui/designer/garenberekeningwindow.h"
#include "ui/designer/statusline.h"
#include "ui/help/helpned.h"
#include "ui/help/overned.h"
#include "ui/widgets/labeledslider.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace zelk {

namespace {

const auto fieldStyle = QStringLiteral("background: #60AA60;");
const auto sliderBackground = QStringLiteral("#5030FF");
const auto editButtonStyle = QStringLiteral(
    "QPushButton { background: #5030FF; color: white; text-align: left top; border: 1px solid "
    "black; padding: 2px 4px; }");
const auto okButtonStyle = QStringLiteral(
    "QPushButton { background: red; color: white; border: 1px solid black; padding: 2px 4px; }");
const auto okText = QStringLiteral("       Ok        ");
const auto undoText = QStringLiteral("Ongedaan maken");
const auto redoText = QStringLiteral("Opnieuw");
const auto threadingFixedKey = QStringLiteral("tekenen/inrijgingVast");

struct EditButton {
    const char *text;
    int x, y;
    void (Patroonvormer::*command)();
};

const EditButton editButtons[] = {
    {"Insert", 10, 10, &Patroonvormer::editIX},
    {"Vervang", 10, 50, &Patroonvormer::editVX},
    {"Herstel", 10, 90, &Patroonvormer::editH},
    {"Ins, Spiegel", 100, 10, &Patroonvormer::editIS},
    {"Verv, Spiegel", 100, 50, &Patroonvormer::editVS},
    {"WIS", 100, 90, &Patroonvormer::editDEL},
};

struct SliderRow {
    const char *label;
    int length, minimum, maximum, offset;
    int Settings::*setting;
    // Over a long range a weaver types the exact number.
    LabeledSlider::Value value = LabeledSlider::Value::Shown;
};

const SliderRow sliderRows[] = {
    {"vakgrootte", 100, smallestCellSize, largestCellSize, 692, &Settings::vakgr},
    {"aantal schachten", 100, minShafts, maxShafts, 582, &Settings::aantalschachten},
    {"aantal trappers", 100, minTreadles, maxTreadles, 472, &Settings::aantaltrappers},
    {"aantal draden", 200, minEnds, maxEnds, 202, &Settings::aantaldraden,
     LabeledSlider::Value::Typed},
    // Beside the ends, shorter, so that the row clears "Ok" on the narrowest screens; the
    // typed number is the way to set it exactly anyway.
    {"aantal inslagen", 150, minPicks, maxPicks, 362, &Settings::aantalinslagen,
     LabeledSlider::Value::Typed},
};
constexpr int sliderCount = int(std::size(sliderRows));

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
    buildMenus();
    describeMenuEntries(*menuBar());
    run([this] { designer_.kiesaantallen(); });
}

// Presses, drags and pointer moves on the draft and the palette go to the designer and the
// status bar.
void PatroonvormerWindow::connectCanvases() {
    connect(draftView_, &DraftView::pressed, this, [this](Qt::MouseButton button, int x, int y) {
        // Ctrl adds a foot on the pick rather than replacing its treadle.
        const bool adding = draftCanvas_->pressModifiers() & Qt::ControlModifier;
        if (button == Qt::LeftButton)
            run([&] { drag_->press(x, y, adding); });
    });
    connect(draftView_, &DraftView::dragged, this,
            [this](int x, int y) { run([&] { drag_->move(x, y); }); });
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
        designer_.scrollTo(scroll);
        draftCanvas_->refresh();
        draftView_->showLayout(designer_.paneLayout(), designer_.settings().vakgr);
    });
    connect(paletteCanvas_, &CanvasWidget::moved, this, [this](int x, int y) {
        pointerText_->setText(palettePointText(designer_.model(), x, y));
    });
    connect(paletteCanvas_, &CanvasWidget::pointerLeft, pointerText_, &StatusLine::clear);
    connect(paletteCanvas_, &CanvasWidget::pressed, this,
            [this](Qt::MouseButton button, int x, int y) {
                if (button == Qt::LeftButton)
                    run([&] { designer_.kiesactiefdr(x, y); });
                else if (button == Qt::MiddleButton || button == Qt::RightButton)
                    run([&] { designer_.veranderkleur(x, y); });
            });
}

PatroonvormerWindow::~PatroonvormerWindow() {
    delete chooser_;
}

void PatroonvormerWindow::buildSettingsBar() {
    settingsBar_ = plainField(canvasWidth(designer_.room()), 62, fieldStyle);
    for (int i = 0; i < sliderCount; ++i) {
        const SliderRow &row = sliderRows[i];
        const QString label = QString::fromLatin1(row.label);
        auto *slider = new LabeledSlider(label, row.length, row.minimum, row.maximum,
                                         sliderBackground, settingsBar_, row.value);
        slider->setToolTip(designerToolTip(label));
        slider->setValueQuietly(designer_.sliders().*row.setting);
        const auto setting = row.setting;
        connect(slider, &LabeledSlider::valueChanged, this,
                [this, setting](int value) { designer_.sliders().*setting = value; });
        sliders_[i] = slider;
    }
    okButton_ = new QPushButton(okText, settingsBar_);
    okButton_->setStyleSheet(okButtonStyle);
    okButton_->setToolTip(designerToolTip(okText));
    // A click leaves the focus with the draft, whose frame and scroll bars would otherwise be
    // painted again at the next cell clicked.
    okButton_->setFocusPolicy(Qt::TabFocus);
    okButton_->adjustSize();
    connect(okButton_, &QPushButton::clicked, this,
            [this] { run([this] { designer_.kiesaantallen(); }); });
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
    showState();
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
}

void PatroonvormerWindow::zoom(int steps, QPoint canvasPoint) {
    const int size = designer_.settings().vakgr;
    if (std::clamp(size + steps, smallestCellSize, largestCellSize) == size)
        return;
    const QPoint inView = draftView_->viewPointOf(canvasPoint);
    const DraftGeometry before = designer_.geometry();
    run([&] { designer_.zoom(size + steps); });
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
    pointerText_->setText(pointer_ ? draftPointText(designer_.model(), designer_.geometry(),
                                                    pointer_->x(), pointer_->y())
                                   : QString());
}

void PatroonvormerWindow::buildEditButtons() {
    editButtonField_ = plainField(300, 130, fieldStyle);
    for (const EditButton &entry : editButtons) {
        auto *button = new QPushButton(QString::fromLatin1(entry.text), editButtonField_);
        button->setStyleSheet(editButtonStyle);
        button->setToolTip(designerToolTip(button->text()));
        button->setFocusPolicy(Qt::TabFocus); // as "Ok": the focus stays with the draft
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 10);
        button->adjustSize();
        button->move(entry.x, entry.y);
        const auto command = entry.command;
        connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
    }
}

QPushButton *PatroonvormerWindow::editButton(const QString &text) const {
    for (QPushButton *button : editButtonField_->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

void PatroonvormerWindow::buildMenus() {
    const auto command = [this](void (Patroonvormer::*op)()) {
        return [this, op] { runCommand(op); };
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Nieuw"), this, command(&Patroonvormer::nieuw))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addAction(QStringLiteral("Open"), this, command(&Patroonvormer::openfile))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu_ = file->addMenu(QStringLiteral("Recent geopend"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &PatroonvormerWindow::listRecentFiles);
    listRecentFiles();
    file->addAction(QStringLiteral("Bewaar"), this, command(&Patroonvormer::savefileas))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addAction(QStringLiteral("Bewaar als"), this, command(&Patroonvormer::savefile))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    file->addAction(QStringLiteral("print binding"), this, command(&Patroonvormer::printbinding));
    file->addAction(QStringLiteral("Liftplan als tekst…"), this,
                    command(&Patroonvormer::saveLiftplanText));
    QAction *print = file->addAction(QStringLiteral("Afdrukken…"), this, [this] {
        printDraft(this, designer_.dialogs(), designer_.model(), designer_.settings(),
                   designer_.patternFile());
    });
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addAction(QStringLiteral("PDF maken…"), this, [this] {
        makeDraftPdf(designer_.dialogs(), designer_.model(), designer_.settings(),
                     designer_.patternFile(), designer_.filename());
    });
    file->addAction(QStringLiteral("WIF importeren"), this, command(&Patroonvormer::wifimporteren));
    file->addAction(QStringLiteral("WIF exporteren"), this, command(&Patroonvormer::wifexporteren));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, [this] { on_totclosing(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("Bewerken"));
    QUndoStack &history = designer_.document().history();
    undoAction_ =
        edit->addAction(undoText, this, [this] { run([this] { designer_.document().undo(); }); });
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ =
        edit->addAction(redoText, this, [this] { run([this] { designer_.document().redo(); }); });
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    // The clipboard carries plain text, which another window of +Zelk, or of another run, reads.
    edit->addAction(QStringLiteral("Knippen"), this,
                    [this] {
                        run([this] {
                            if (const std::optional<QString> text = cutChosen(designer_))
                                QGuiApplication::clipboard()->setText(*text);
                        });
                    })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    edit->addAction(QStringLiteral("Kopiëren"), this,
                    [this] {
                        if (const std::optional<QString> text = copyChosen(designer_))
                            QGuiApplication::clipboard()->setText(*text);
                    })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    edit->addAction(
            QStringLiteral("Plakken"), this,
            [this] { run([this] { pasteText(designer_, QGuiApplication::clipboard()->text()); }); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    const auto rule = [this](FillRule r) {
        return [this, r] { run([this, r] { designer_.fillRule(r); }); };
    };
    edit->addSeparator();
    edit->addAction(QStringLiteral("Rechte inrijging"), this, rule(FillRule::StraightThreading));
    edit->addAction(QStringLiteral("Puntinrijging"), this, rule(FillRule::PointThreading));
    edit->addAction(QStringLiteral("Trappen zoals ingeregen"), this,
                    rule(FillRule::TreadleAsThreaded));
    edit->addAction(QStringLiteral("Herhalen tot het einde"), this, rule(FillRule::RepeatToEnd));
    edit->addAction(QStringLiteral("Kleurvolgorde…"), this,
                    [this] { run([this] { askColourOrder(designer_); }); });
    QMenu *tieUp = edit->addMenu(QStringLiteral("Opbinding"));
    tieUp->addAction(QStringLiteral("Linnen"), this, rule(FillRule::Plain));
    tieUp->addAction(QStringLiteral("Keper 2/2"), this, rule(FillRule::Twill22));
    tieUp->addAction(QStringLiteral("Keper 1/3"), this, rule(FillRule::Twill13));
    tieUp->addAction(QStringLiteral("Keper 3/1"), this, rule(FillRule::Twill31));
    tieUp->addAction(QStringLiteral("Satijn"), this, rule(FillRule::Satin));
    tieUp->addSeparator();
    tieUp->addAction(QStringLiteral("Spiegelen"), this, rule(FillRule::MirrorTieUp));
    tieUp->addAction(QStringLiteral("Omkeren"), this, rule(FillRule::InvertTieUp));
    tieUp->addAction(QStringLiteral("Verschuiven"), this, rule(FillRule::ShiftTieUp));
    edit->addSeparator();
    // Remembered across runs: a weaver who keeps the threading usually keeps it every time.
    QAction *threadingFixed = edit->addAction(QStringLiteral("Inrijging vast"));
    threadingFixed->setCheckable(true);
    threadingFixed->setChecked(QSettings().value(threadingFixedKey, false).toBool());
    designer_.setThreadingFixed(threadingFixed->isChecked());
    connect(threadingFixed, &QAction::toggled, this, [this](bool fixed) {
        designer_.setThreadingFixed(fixed);
        QSettings().setValue(threadingFixedKey, fixed);
    });
    connect(&history, &QUndoStack::indexChanged, this, &PatroonvormerWindow::showHistory);
    connect(&history, &QUndoStack::cleanChanged, this, &PatroonvormerWindow::showHistory);
    showHistory();

    QMenu *view = menuBar()->addMenu(QStringLiteral("Weergave"));
    view->addAction(QStringLiteral("Standaard"), this, command(&Patroonvormer::standaard));
    view->addAction(QStringLiteral("Zwart-Wit"), this, command(&Patroonvormer::TekenZwW));
    view->addAction(QStringLiteral("Impressie"), this, command(&Patroonvormer::impressie));
    view->addAction(QStringLiteral("Achterzijde"), this, command(&Patroonvormer::achterkant));
    view->addAction(QStringLiteral("Flotteringen"), this, [this] {
        std::optional<QString> summary;
        run([&] { summary = markFloats(designer_); });
        // After the refresh, so that the marks show behind the message.
        if (summary)
            designer_.dialogs().showInformation(QString::fromLatin1(floatTitle), *summary);
    });
    view->addSeparator();
    QAction *zoomIn =
        view->addAction(QStringLiteral("Inzoomen"), this, [this] { zoomAtPointer(1); });
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *zoomOut =
        view->addAction(QStringLiteral("Uitzoomen"), this, [this] { zoomAtPointer(-1); });
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    view->addSeparator();
    liftplanEntry_ =
        view->addAction(QStringLiteral("Liftplan"), this, command(&Patroonvormer::switchLiftplan));
    liftplanEntry_->setCheckable(true);
    liftplanEntry_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    QMenu *threads = menuBar()->addMenu(QStringLiteral("Kies draden"));
    threads->addAction(QStringLiteral("Kies draden"), this, [this] { kieskleur(); });

    QMenu *extra = menuBar()->addMenu(QStringLiteral("Extra"));
    extra->addAction(QStringLiteral("Garenberekening…"), this, [this] {
        const DraftGeometry g = designer_.geometry();
        GarenberekeningWindow::open(
            *this, designer_.model(), g.ends, g.shownPicks,
            [this](long long ends) { run([this, ends] { designer_.setEndCount(ends); }); });
    });

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("help"), this, [] { HelpNed::open(); })
        ->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("over"), this, [] { OverNed::open(); });
}

void PatroonvormerWindow::run(const std::function<void()> &command) {
    command();
    showState();
}

void PatroonvormerWindow::runCommand(void (Patroonvormer::*command)()) {
    // Called directly rather than from a lambda nested in the slot's lambda: the sanitizer
    // build stopped on a stack read there when the inner lambda held a member-function pointer.
    (designer_.*command)();
    showState();
}

void PatroonvormerWindow::showState() {
    for (int i = 0; i < sliderCount; ++i)
        sliders_[i]->setValueQuietly(designer_.sliders().*sliderRows[i].setting);
    liftplanEntry_->setChecked(designer_.settings().liftplan);
    // The mark shows while the draft has changes not yet saved.
    setWindowTitle(designer_.windowTitle() + QStringLiteral("[*]"));
    showModified();
    const DraftGeometry g = designer_.geometry();
    GarenberekeningWindow::refreshOpen(*this, g.ends, g.shownPicks);
    // A draft set in place starts at its top left, not where the last one was scrolled to.
    if (const int drafts = designer_.draftsSetInPlace(); drafts != draftsShown_) {
        draftsShown_ = drafts;
        designer_.scrollTo(QPoint(0, 0));
    }
    draftCanvas_->refresh();
    draftView_->showLayout(designer_.paneLayout(), designer_.settings().vakgr);
    paletteCanvas_->refresh();
    if (pointer_)
        showPointerText();
}

void PatroonvormerWindow::showModified() {
    // Qt sets the window's title anew on every call, even when the mark stays as it is.
    if (const bool modified = designer_.document().isModified(); modified != isWindowModified())
        setWindowModified(modified);
}

void PatroonvormerWindow::showHistory() {
    // Each entry names the step it would take back or do again, and is grey without one.
    const QUndoStack &history = designer_.document().history();
    const auto name = [](QAction *action, const QString &prefix, bool can, const QString &step) {
        action->setText(can ? prefix + QStringLiteral(": ") + step : prefix);
        action->setEnabled(can);
    };
    name(undoAction_, undoText, history.canUndo(), history.undoText());
    name(redoAction_, redoText, history.canRedo(), history.redoText());
    showModified();
}

void PatroonvormerWindow::listRecentFiles() {
    // Made again each time the menu opens: never while one of its entries runs.
    recentMenu_->clear();
    for (const QString &name : designer_.recentFiles().names())
        recentMenu_->addAction(
            name, this, [this, name] { run([this, &name] { designer_.openRecent(name); }); });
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
