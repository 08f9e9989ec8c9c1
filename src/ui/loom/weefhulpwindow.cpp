#include "weefhulpwindow.h"

#include "core/designer/dialogs.h"
#include "ui/widgets/followlanguage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zelk {

namespace {

QString assistantTitle() {
    return WeefhulpWindow::tr("Weefhulp");
}

QString goToTitle() {
    return WeefhulpWindow::tr("Ga naar inslag…");
}

// Large enough to read from the bench, small enough for 1366 × 768 with the options below.
QLabel *largeLabel(int pointSize, bool bold = true) {
    auto *label = new QLabel;
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // Many shafts of a liftplan run over more than one line.
    label->setWordWrap(true);
    return label;
}

// Thread 0 is the tabby's own yarn, not one of the palette.
QString weftText(int thread) {
    return thread == 0 ? WeefhulpWindow::tr("eigen garen")
                       : WeefhulpWindow::tr("draad %1").arg(thread);
}

// Buttons and option fields keep no focus after a click, so that Space and the arrows keep
// stepping.
template <typename Widget>
Widget *withoutFocus(Widget *widget) {
    widget->setFocusPolicy(Qt::ClickFocus);
    return widget;
}

} // namespace

WeefhulpWindow::WeefhulpWindow(std::unique_ptr<WeavingAssistant> assistant, Dialogs &dialogs,
                               QWidget *parent)
    : QWidget(parent, Qt::Window), assistant_(std::move(assistant)), dialogs_(dialogs) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildShedPanel(), 1);
    layout->addWidget(buildOptions());
    layout->addWidget(buildButtons());
    auto *goTo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(goTo, &QShortcut::activated, this, &WeefhulpWindow::askPick);
    showOptions();
    followLanguage(this, [this] {
        //: The weaving assistant's window: "+Zelk   Weefhulp".
        setWindowTitle(tr("+Zelk   %1").arg(assistantTitle()));
        showShed();
    });
    resize(1000, 640);
}

WeefhulpWindow *WeefhulpWindow::open(QWidget &owner, std::unique_ptr<WeavingAssistant> assistant,
                                     Dialogs &dialogs) {
    // A window open on an older state of the draft gives way to one on the draft as it is.
    delete owner.findChild<WeefhulpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (assistant->start() == WeavingAssistant::Start::DraftChanged) {
        const QString place = assistant->isEmpty()
                                  ? tr("inslag 1")
                                  : assistant->sequence().pickText(assistant->step());
        if (dialogs.askYesNo(assistantTitle(),
                             tr("Het patroon is veranderd sinds u hier het laatst weefde (%1). "
                                "Verder weven bij die inslag?\nBij \"Nee\" begint u opnieuw bij "
                                "de eerste inslag.")
                                 .arg(place)))
            assistant->continueChanged();
        else
            assistant->startAgain();
    }
    auto *window = new WeefhulpWindow(std::move(assistant), dialogs, &owner);
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus();
    return window;
}

QWidget *WeefhulpWindow::buildShedPanel() {
    auto *panel = new QWidget;
    // A click on the pick takes the keys back from an option field.
    panel->setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(panel);
    pickLabel_ = largeLabel(44);
    draftPickLabel_ = largeLabel(14, false);
    shedLabel_ = largeLabel(40);
    auto *weftRow = new QHBoxLayout;
    weftSwatch_ = new QLabel;
    weftSwatch_->setFixedSize(64, 64);
    weftLabel_ = largeLabel(28);
    weftRow->addStretch();
    weftRow->addWidget(weftSwatch_);
    weftRow->addWidget(weftLabel_);
    weftRow->addStretch();
    noticeLabel_ = largeLabel(20);
    noticeLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
    upcomingLabel_ = largeLabel(16, false);
    layout->addWidget(pickLabel_);
    layout->addWidget(draftPickLabel_);
    layout->addWidget(shedLabel_);
    layout->addLayout(weftRow);
    layout->addWidget(noticeLabel_);
    layout->addWidget(upcomingLabel_);
    return panel;
}

QWidget *WeefhulpWindow::buildOptions() {
    auto *options = new QWidget;
    auto *grid = new QGridLayout(options);
    repeats_ = withoutFocus(new QSpinBox);
    repeats_->setRange(1, 999);
    backAndForth_ = withoutFocus(new QCheckBox);
    tabby_ = withoutFocus(new QCheckBox);
    tabbyA_ = withoutFocus(new QLineEdit);
    tabbyB_ = withoutFocus(new QLineEdit);
    tabbyThread_ = withoutFocus(new QSpinBox);
    tabbyThread_->setRange(0, maxThreads);
    auto *treadling = new QLabel;
    auto *first = new QLabel;
    auto *second = new QLabel;
    auto *thread = new QLabel;
    followLanguage(options, [=, this] {
        repeats_->setSuffix(tr(" keer"));
        backAndForth_->setText(tr("heen en terug"));
        tabby_->setText(tr("binding tussen de inslagen"));
        tabbyThread_->setSpecialValueText(tr("eigen garen"));
        treadling->setText(tr("Trapping weven"));
        first->setText(tr("eerste"));
        second->setText(tr("tweede"));
        thread->setText(tr("draad"));
    });
    grid->addWidget(treadling, 0, 0);
    grid->addWidget(repeats_, 0, 1);
    grid->addWidget(backAndForth_, 0, 2);
    grid->addWidget(tabby_, 1, 0);
    grid->addWidget(first, 1, 1);
    grid->addWidget(tabbyA_, 1, 2);
    grid->addWidget(second, 1, 3);
    grid->addWidget(tabbyB_, 1, 4);
    grid->addWidget(thread, 1, 5);
    grid->addWidget(tabbyThread_, 1, 6);
    connect(repeats_, &QSpinBox::editingFinished, this, &WeefhulpWindow::readOptions);
    connect(backAndForth_, &QCheckBox::toggled, this, &WeefhulpWindow::readOptions);
    connect(tabby_, &QCheckBox::toggled, this, &WeefhulpWindow::readOptions);
    connect(tabbyA_, &QLineEdit::editingFinished, this, &WeefhulpWindow::readOptions);
    connect(tabbyB_, &QLineEdit::editingFinished, this, &WeefhulpWindow::readOptions);
    connect(tabbyThread_, &QSpinBox::editingFinished, this, &WeefhulpWindow::readOptions);
    // Enter in a field ends the typing: the keys step again. Leaving a field for another keeps
    // the weaver typing there.
    for (QLineEdit *field : {tabbyA_, tabbyB_})
        connect(field, &QLineEdit::returnPressed, this, [this] { setFocus(); });
    return options;
}

QWidget *WeefhulpWindow::buildButtons() {
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    auto *back = withoutFocus(new QPushButton);
    auto *goTo = withoutFocus(new QPushButton);
    auto *next = withoutFocus(new QPushButton);
    followLanguage(buttons, [=] {
        back->setText(tr("◀ Vorige"));
        goTo->setText(goToTitle());
        next->setText(tr("Volgende ▶"));
    });
    for (QPushButton *button : {back, goTo, next}) {
        button->setMinimumHeight(48);
        row->addWidget(button);
    }
    connect(back, &QPushButton::clicked, this, [this] { step(assistant_->back()); });
    connect(goTo, &QPushButton::clicked, this, &WeefhulpWindow::askPick);
    connect(next, &QPushButton::clicked, this, [this] { step(assistant_->next()); });
    return buttons;
}

void WeefhulpWindow::readOptions() {
    const int columns = assistant_->sequence().mode().columns(assistant_->settings());
    WeavingOptions options = assistant_->options();
    options.repeats = repeats_->value();
    options.backAndForth = backAndForth_->isChecked();
    options.tabby = tabby_->isChecked();
    options.tabbyThread = tabbyThread_->value();
    // A number the loom does not have leaves the tabby as it was, and the field shows it again.
    if (const auto a = ShedSequence::readColumns(tabbyA_->text(), columns))
        options.tabbyA = *a;
    if (const auto b = ShedSequence::readColumns(tabbyB_->text(), columns))
        options.tabbyB = *b;
    if (options != assistant_->options()) {
        assistant_->setOptions(options);
        step(true);
    }
    showOptions();
}

void WeefhulpWindow::showOptions() {
    const WeavingOptions &options = assistant_->options();
    const QSignalBlocker blockRepeats(repeats_), blockBack(backAndForth_), blockTabby(tabby_),
        blockThread(tabbyThread_);
    repeats_->setValue(options.repeats);
    backAndForth_->setChecked(options.backAndForth);
    tabby_->setChecked(options.tabby);
    tabbyA_->setText(ShedSequence::columnList(options.tabbyA));
    tabbyB_->setText(ShedSequence::columnList(options.tabbyB));
    tabbyThread_->setValue(options.tabbyThread);
    const QString word = assistant_->sequence().mode().shownColumnsWord();
    tabbyA_->setPlaceholderText(word);
    tabbyB_->setPlaceholderText(word);
}

void WeefhulpWindow::showShed() {
    const WeavingAssistant &a = *assistant_;
    if (a.isEmpty()) {
        pickLabel_->setText(tr("Het patroon heeft geen inslagen met een draad."));
        for (QLabel *label :
             {draftPickLabel_, shedLabel_, weftLabel_, noticeLabel_, upcomingLabel_})
            label->clear();
        weftSwatch_->setStyleSheet(QString());
        return;
    }
    const ShedSequence &sequence = a.sequence();
    pickLabel_->setText(sequence.pickText(a.step()));
    draftPickLabel_->setText(a.shed().tabby ? tr("binding")
                                            : tr("rij %1 van het patroon").arg(a.shed().draftPick));
    shedLabel_->setText(sequence.columnsText(a.step()));
    showWeft();
    QStringList upcoming;
    for (const int s : a.upcoming(4))
        upcoming << QStringLiteral("%1:  %2,  %3")
                        .arg(sequence.pickText(s), sequence.columnsText(s),
                             weftText(sequence.at(s).thread));
    upcomingLabel_->setText(upcoming.isEmpty()
                                ? tr("laatste inslag")
                                : tr("Daarna:\n%1").arg(upcoming.join(QLatin1Char('\n'))));
}

void WeefhulpWindow::showWeft() {
    const WeavingAssistant &a = *assistant_;
    const int thread = a.shed().thread;
    weftLabel_->setText(weftText(thread));
    const QString colour = a.model().draadEigensch[std::size_t(thread)].colour;
    weftSwatch_->setStyleSheet(thread == 0 ? QString()
                                           : QStringLiteral("background: %1; border: 1px solid "
                                                            "black")
                                                 .arg(colour));
    QString notice;
    if (a.threadChangesNext()) {
        const int next = a.step() + (a.options().tabby ? 2 : 1);
        notice = tr("Let op: hierna wisselt de inslag naar %1")
                     .arg(weftText(a.sequence().at(next).thread));
    }
    noticeLabel_->setText(notice);
}

void WeefhulpWindow::step(bool moved) {
    if (moved)
        showShed();
    // Told once: stepping goes on, only the place is not kept.
    if (!assistant_->errorString().isEmpty() && !errorTold_) {
        errorTold_ = true;
        dialogs_.showError(assistant_->errorString());
        raise();
        activateWindow();
    }
    setFocus();
}

void WeefhulpWindow::askPick() {
    if (assistant_->isEmpty())
        return;
    const std::optional<int> pick = dialogs_.askNumber(
        goToTitle(), tr("Naar inslag:"), assistant_->shed().number, 1, assistant_->shed().of);
    // The questions belong to the designer window, which comes up with them.
    raise();
    activateWindow();
    if (pick)
        step(assistant_->goToPick(*pick));
}

void WeefhulpWindow::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        step(assistant_->next());
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        step(assistant_->back());
        return;
    case Qt::Key_Home:
        step(assistant_->first());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace zelk
