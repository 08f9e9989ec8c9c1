#include "kleurkiezerwindow.h"

#include "core/canvas/resourcepictures.h"
#include "core/chooser/kleurkiezer.h"
#include "core/designer/draftdocument.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/widgets/labeledslider.h"
#include "ui/widgets/screenfit.h"
#include "ui/widgets/selectonentry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>

namespace zelk {

namespace {

const auto sliderBackground = QStringLiteral("#999999");
const auto buttonStyle = QStringLiteral(
    "QPushButton { background: #999999; border: 1px solid black; padding: 2px 4px; }");

// Draws the brightness slider as the application's style does, but with one palette object for
// all choosers with the same colours. The style keeps the slider's pictures in the application's
// pixmap cache under keys that include the palette's identity, and the style sheet gives every
// new window a palette of its own: without this each chooser opened would leave some 50 KB of
// pictures that no later window can use, until the cache is full.
class SharedPaletteStyle : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_Slider || !slider) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider shared = *slider;
        shared.palette = sharedPalette(slider->palette);
        QProxyStyle::drawComplexControl(control, &shared, painter, widget);
    }

  private:
    // The first palette seen with these colours; a copy shares its identity.
    static QPalette sharedPalette(const QPalette &palette) {
        static QList<QPalette> seen;
        for (const QPalette &known : std::as_const(seen))
            if (known == palette)
                return known;
        seen.append(palette);
        return palette;
    }
};

} // namespace

KleurkiezerWindow::KleurkiezerWindow(DraftDocument &document, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window),
      chooser_(std::make_unique<Kleurkiezer>(document, dialogs,
                                             palette().color(QPalette::Window).rgb())) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(zelkWindowIcon());
    makeWidgets();
    layOut();
    showTexts();
    connectWidgets(document);
    keepOnScreen(this);
}

void KleurkiezerWindow::makeWidgets() {
    w1_ = new LabeledSlider(QString(), 500, 0, brightnessMaximum, sliderBackground);
    w1_->setValueQuietly(startWaarde1);
    auto *sliderStyle = new SharedPaletteStyle;
    sliderStyle->setParent(w1_->slider()); // goes with the slider
    w1_->slider()->setStyle(sliderStyle);
    confirmButton_ = new QPushButton;
    closeButton_ = new QPushButton;
    for (QPushButton *button : {confirmButton_, closeButton_})
        button->setStyleSheet(buttonStyle);
    colourField_ = new CanvasWidget(chooser_->colourField());
    colourField_->setMouseTracking(true); // motion without a button paints the preview
    kleurpal_ = new CanvasWidget(chooser_->kleurpal());
    kleurvak_ = new CanvasWidget(chooser_->kleurvak());
    colourText_ = new QLineEdit;
    colourText_->setPlaceholderText(QStringLiteral("#RRGGBB"));
    selectTextOnEntry(colourText_);
    okButton_ = new QPushButton;
    cancelButton_ = new QPushButton;
    colourText_->setFixedWidth(
        colourText_->fontMetrics().horizontalAdvance(QStringLiteral("#WWWWWWWW")) + 12);
}

void KleurkiezerWindow::layOut() {
    auto *typed = new QWidget;
    auto *typedRow = new QHBoxLayout(typed);
    typedRow->setContentsMargins(6, 6, 6, 6);
    colourLabel_ = new QLabel;
    colourLabel_->setBuddy(colourText_);
    typedRow->addWidget(colourLabel_);
    typedRow->addWidget(colourText_);
    typedRow->addSpacing(12);
    typedRow->addWidget(okButton_);
    typedRow->addWidget(cancelButton_);
    showColourText();

    // Row 0 holds nothing.
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(w1_, 1, 0, topLeft);
    grid->addWidget(confirmButton_, 2, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(closeButton_, 2, 0, topLeft);
    grid->addWidget(colourField_, 3, 0, topLeft);
    grid->addWidget(kleurpal_, 3, 1, topLeft);
    grid->addWidget(kleurvak_, 4, 1, topLeft);
    grid->addWidget(typed, 4, 0, topLeft);
}

void KleurkiezerWindow::connectWidgets(DraftDocument &document) {
    connect(colourField_, &CanvasWidget::moved, this,
            [this](int x, int y) { run([&] { chooser_->kleurmotion(x, y); }); });
    connect(colourField_, &CanvasWidget::pressed, this, [this](Qt::MouseButton button, int, int) {
        if (button == Qt::LeftButton) {
            run([&] { chooser_->klikvoorkleur(); });
            showColourText();
        }
    });
    connect(kleurpal_, &CanvasWidget::pressed, this, [this](Qt::MouseButton button, int x, int y) {
        if (button == Qt::LeftButton) {
            run([&] { chooser_->kleurbinden(x, y); });
            showColourText();
        }
    });
    // A refused colour stays in the field to be put right.
    connect(colourText_, &QLineEdit::returnPressed, this, [this] {
        bool taken = false;
        run([&] { taken = chooser_->typeColour(colourText_->text()); });
        if (taken) {
            showColourText();
            return;
        }
        // The refusal's message comes up over the designer; the chooser comes back over it.
        raise();
        activateWindow();
        colourText_->setFocus();
        colourText_->selectAll();
    });
    // Moving the slider alone changes nothing; only the confirmation reads it.
    connect(confirmButton_, &QPushButton::clicked, this,
            [this] { run([this] { chooser_->show_values(w1_->value()); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { sluitvenster(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { chooser_->keepChanges(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        run([this] { chooser_->takeBackChanges(); });
        showColourText();
    });
    // An undo or redo of the threads shows on the palette at once.
    connect(&document, &DraftDocument::changed, this, [this](const DraftChange &change) {
        if (change.threads) {
            run([this] { chooser_->draadpal(); });
            showColourText();
        }
    });
}

void KleurkiezerWindow::showColourText() {
    colourText_->setText(chooser_->shownColour());
    const std::optional<int> thread = chooser_->chosenThread();
    colourLabel_->setText(thread ? tr("kleur voor draad %1").arg(*thread) : tr("Kleur:"));
}

void KleurkiezerWindow::showTexts() {
    setWindowTitle(chooser_->windowTitle());
    confirmButton_->setText(tr("   Bevestig Helderheid    "));
    closeButton_->setText(tr("     Sluit Draadkeuze     "));
    colourText_->setToolTip(
        tr("Typ een kleur als #RRGGBB en druk op Enter: die kleur wordt bewaard, en de draad die "
           "ernaast staat, de draad die u het laatst op het palet koos, krijgt hem meteen"));
    okButton_->setText(tr("Ok"));
    okButton_->setToolTip(
        tr("Houdt de gekozen kleuren en dikten, als één stap die ongedaan te maken is"));
    cancelButton_->setText(tr("Annuleren"));
    cancelButton_->setToolTip(
        tr("Zet de kleuren en dikten terug zoals ze waren bij het openen of de laatste \"Ok\""));
    showColourText();
}

void KleurkiezerWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && okButton_)
        showTexts();
}

KleurkiezerWindow::~KleurkiezerWindow() = default;

template <typename Command>
void KleurkiezerWindow::run(Command command) {
    command();
    colourField_->refresh();
    kleurpal_->refresh();
}

void KleurkiezerWindow::sluitvenster() {
    closeQuietly_ = true;
    close();
}

void KleurkiezerWindow::closeEvent(QCloseEvent *event) {
    if (!closeQuietly_ && !chooser_->on_closing()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace zelk
