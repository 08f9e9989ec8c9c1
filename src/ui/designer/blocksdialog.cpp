#include "blocksdialog.h"

#include "core/blocks/blockprofile.h"
#include "core/blocks/blocksubstitution.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zelk {

namespace {

constexpr int mostRun = 64;

QSpinBox *threadBox(int value) {
    auto *box = new QSpinBox;
    box->setRange(1, maxThreads);
    box->setValue(value);
    return box;
}

} // namespace

BlocksDialog::BlocksDialog(const DraftModel &profile, const Settings &settings,
                           const BlockChoices &start, QWidget *parent)
    : QDialog(parent), profile_(profile), settings_(settings) {
    setWindowTitle(tr("Blokken vervangen"));
    build(start);
    followChoices();
    // The list has the keyboard: first letters choose, Enter applies through the default button.
    structures_->setFocus();
}

void BlocksDialog::build(const BlockChoices &start) {
    structures_ = new QListWidget;
    for (BlockWeave weave : allBlockWeaves)
        structures_->addItem(shownBlockWeaveName(weave));
    structures_->setCurrentRow(int(start.weave));
    unitOrder_ = new QComboBox;
    unitOrder_->addItems({QStringLiteral("x y y x"), QStringLiteral("x y x y")});
    unitOrder_->setCurrentIndex(start.order == UnitOrder::Mirrored ? 0 : 1);
    tabby_ = new QCheckBox(tr("Tabby na elke patrooninslag"));
    tabby_->setChecked(start.tabby);
    patternThread_ = threadBox(start.patternThread);
    tabbyThread_ = threadBox(start.tabbyThread);
    auto *runRow = new QHBoxLayout;
    for (int block = 0; block < runBlocks; ++block) {
        runs_[block] = new QSpinBox;
        runs_[block]->setRange(1, mostRun);
        runs_[block]->setValue(start.runs[block]);
        runs_[block]->setPrefix(blockLetter(block) + QStringLiteral(": "));
        runRow->addWidget(runs_[block]);
    }
    runsLabel_ = new QLabel;
    auto *form = new QFormLayout;
    form->addRow(tr("Eenheid trappen:"), unitOrder_);
    form->addRow(QString(), tabby_);
    form->addRow(tr("Patrooninslag, draad:"), patternThread_);
    form->addRow(tr("Tabby-inslag, draad:"), tabbyThread_);
    form->addRow(runsLabel_, runRow);
    summary_ = new QLabel;
    summary_->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Structuur:")));
    layout->addWidget(structures_);
    layout->addLayout(form);
    layout->addWidget(summary_);
    layout->addWidget(buttons_);
    connect(structures_, &QListWidget::currentRowChanged, this, &BlocksDialog::followChoices);
    connect(unitOrder_, &QComboBox::currentIndexChanged, this, &BlocksDialog::followChoices);
    connect(tabby_, &QCheckBox::toggled, this, &BlocksDialog::followChoices);
    for (QSpinBox *box : {patternThread_, tabbyThread_, runs_[0], runs_[1], runs_[2], runs_[3]})
        connect(box, &QSpinBox::valueChanged, this, &BlocksDialog::followChoices);
}

BlockChoices BlocksDialog::choices() const {
    BlockChoices c;
    c.weave = allBlockWeaves[std::max(0, structures_->currentRow())];
    c.order = unitOrder_->currentIndex() == 0 ? UnitOrder::Mirrored : UnitOrder::Alternating;
    c.tabby = tabby_->isChecked();
    c.patternThread = patternThread_->value();
    c.tabbyThread = tabbyThread_->value();
    for (int block = 0; block < runBlocks; ++block)
        c.runs[block] = runs_[block]->value();
    return c;
}

// What the structure asks is offered, the rest greyed; the line says what Ok would make.
void BlocksDialog::followChoices() {
    const BlockChoices c = choices();
    unitOrder_->setEnabled(asksUnitOrder(c.weave));
    tabby_->setEnabled(asksTabby(c.weave));
    for (QSpinBox *box : runs_)
        box->setEnabled(asksRuns(c.weave));
    runsLabel_->setText(c.weave == BlockWeave::Crackle ? tr("Eenheden per profieldraad:")
                                                       : tr("Draden per profieldraad:"));
    const Outcome<BlockDraft> draft = substituteBlocks(profile_, settings_, c);
    summary_->setText(draft.ok() ? blockDraftSummary(c, draft.value(), settings_)
                                 : draft.refusal());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(draft.ok());
}

std::optional<BlockChoices> BlocksDialog::ask(QWidget *parent, const DraftModel &profile,
                                              const Settings &settings, const BlockChoices &start) {
    BlocksDialog dialog(profile, settings, start, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choices();
}

} // namespace zelk
