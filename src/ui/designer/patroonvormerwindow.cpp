#include "patroonvormerwindow.h"

#include "canvas/canvascolour.h"
#include "canvas/canvaswidget.h"
#include "canvas/rastercanvas.h"
#include "canvas/resourcepictures.h"
#include "chooser/kleurkiezerwindow.h"
#include "designer/dialogs.h"
#include "designer/draftdocument.h"
#include "designer/draftpdfcommand.h"
#include "designer/draftprinting.h"
#include "designer/floatcommand.h"
#include "designer/garenberekeningwindow.h"
#include "designer/labeledslider.h"
#include "designer/patroonvormer.h"
#include "help/helpned.h"
#include "help/overned.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QPushButton>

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

QWidget *plainField(int width, int height, const QString &style) {
    auto *field = new QWidget;
    field->setFixedSize(width, height);
    field->setAttribute(Qt::WA_StyledBackground);
    field->setStyleSheet(style);
    return field;
}

} // namespace

PatroonvormerWindow::PatroonvormerWindow(Patroonvormer &designer, QWidget *parent)
    : QMainWindow(parent), designer_(designer) {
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
    buildSettingsBar();
    paletteCanvas_ = new CanvasWidget(designer_.kleurpal2());
    buildEditButtons();

    // Row 1 stays empty, so the draft canvas lies directly below the settings bar.
    grid->addWidget(settingsBar_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(logoCanvas_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(draftCanvas_, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(editButtonField_, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(paletteCanvas_, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    setCentralWidget(central);

    connect(draftCanvas_, &CanvasWidget::pressed, this,
            [this](Qt::MouseButton button, int x, int y) {
                if (button == Qt::LeftButton)
                    run([&] { designer_.maakpatroon(x, y); });
            });
    connect(paletteCanvas_, &CanvasWidget::pressed, this,
            [this](Qt::MouseButton button, int x, int y) {
                if (button == Qt::LeftButton)
                    run([&] { designer_.kiesactiefdr(x, y); });
                else if (button == Qt::MiddleButton || button == Qt::RightButton)
                    run([&] { designer_.veranderkleur(x, y); });
            });

    buildMenus();
    run([this] { designer_.kiesaantallen(); });
}

PatroonvormerWindow::~PatroonvormerWindow() {
    delete chooser_;
}

void PatroonvormerWindow::buildSettingsBar() {
    settingsBar_ = plainField(designer_.breed(), 62, fieldStyle);
    struct SliderRow {
        const char *label;
        int length, minimum, maximum, offset;
        int Settings::*setting;
    };
    const SliderRow rows[] = {
        {"vakgrootte", 100, 4, 14, 532, &Settings::vakgr},
        {"aantal schachten", 100, 2, 12, 422, &Settings::aantalschachten},
        {"aantal trappers", 100, 2, 10, 312, &Settings::aantaltrappers},
        {"aantal draden", 200, 2, 400, 202, &Settings::aantaldraden},
    };
    for (int i = 0; i < 4; ++i) {
        const SliderRow &row = rows[i];
        auto *slider = new LabeledSlider(QString::fromLatin1(row.label), row.length, row.minimum,
                                         row.maximum, sliderBackground, settingsBar_);
        slider->move(designer_.RKant() - row.offset, 4);
        slider->setValueQuietly(designer_.sliders().*row.setting);
        const auto setting = row.setting;
        connect(slider, &LabeledSlider::valueChanged, this,
                [this, setting](int value) { designer_.sliders().*setting = value; });
        sliders_[i] = slider;
    }
    okButton_ = new QPushButton(okText, settingsBar_);
    okButton_->setStyleSheet(okButtonStyle);
    okButton_->adjustSize();
    okButton_->move((designer_.RKant() - 500) / 2 - 50, 20); // RKant is never below 500
    connect(okButton_, &QPushButton::clicked, this,
            [this] { run([this] { designer_.kiesaantallen(); }); });
}

void PatroonvormerWindow::buildEditButtons() {
    editButtonField_ = plainField(300, 130, fieldStyle);
    for (const EditButton &entry : editButtons) {
        auto *button = new QPushButton(QString::fromLatin1(entry.text), editButtonField_);
        button->setStyleSheet(editButtonStyle);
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
    file->addAction(QStringLiteral("Open"), this, command(&Patroonvormer::openfile));
    file->addAction(QStringLiteral("Bewaar"), this, command(&Patroonvormer::savefileas));
    file->addAction(QStringLiteral("Bewaar als"), this, command(&Patroonvormer::savefile));
    file->addSeparator();
    file->addAction(QStringLiteral("print binding"), this, command(&Patroonvormer::printbinding));
    QAction *print = file->addAction(QStringLiteral("Afdrukken…"), this, [this] {
        printDraft(this, designer_.dialogs(), designer_.model(), designer_.settings(),
                   designer_.filename());
    });
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addAction(QStringLiteral("PDF maken…"), this, [this] {
        makeDraftPdf(designer_.dialogs(), designer_.model(), designer_.settings(),
                     designer_.filename());
    });
    file->addAction(QStringLiteral("WIF importeren"), this, command(&Patroonvormer::wifimporteren));
    file->addAction(QStringLiteral("WIF exporteren"), this, command(&Patroonvormer::wifexporteren));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, [this] { on_totclosing(); });

    QMenu *edit = menuBar()->addMenu(QStringLiteral("Bewerken"));
    QUndoStack &history = designer_.document().history();
    undoAction_ =
        edit->addAction(undoText, this, [this] { run([this] { designer_.document().undo(); }); });
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ =
        edit->addAction(redoText, this, [this] { run([this] { designer_.document().redo(); }); });
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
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

    QMenu *threads = menuBar()->addMenu(QStringLiteral("Kies draden"));
    threads->addAction(QStringLiteral("Kies draden"), this, [this] { kieskleur(); });

    QMenu *extra = menuBar()->addMenu(QStringLiteral("Extra"));
    extra->addAction(QStringLiteral("Garenberekening…"), this, [this] {
        const DraftGeometry g = designer_.geometry();
        GarenberekeningWindow::open(*this, designer_.model(), g.N, g.shownPicks);
    });

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("help"), this, [] { HelpNed::open(); });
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
    const Settings &values = designer_.sliders();
    sliders_[0]->setValueQuietly(values.vakgr);
    sliders_[1]->setValueQuietly(values.aantalschachten);
    sliders_[2]->setValueQuietly(values.aantaltrappers);
    sliders_[3]->setValueQuietly(values.aantaldraden);
    setWindowTitle(designer_.windowTitle());
    const DraftGeometry g = designer_.geometry();
    GarenberekeningWindow::refreshOpen(*this, g.N, g.shownPicks);
    draftCanvas_->refresh();
    paletteCanvas_->refresh();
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
