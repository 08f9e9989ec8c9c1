#include "garenberekeningwindow.h"

#include "core/model/draftmodel.h"
#include "ui/widgets/followlanguage.h"
#include "ui/widgets/screenfit.h"
#include "ui/widgets/selectonentry.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace zelk {

namespace {

const auto settingsGroup = QStringLiteral("garenberekening");

// A number field of the window and the value of `Values` it sets.
template <typename Values>
struct FieldRow {
    const char *key; // the stored value's name
    const char *label;
    const char *suffix;
    int decimals;
    double minimum, maximum, step;
    double Values::*value;
};
using Field = FieldRow<YarnInputs>;
// The finished size the weaver asks for.
using FinishedField = FieldRow<FinishedSize>;

// The sett and pick density start above 0: a width is ends over the sett.
const Field fieldRows[] = {
    {"kettinglengte", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Kettinglengte, te weven"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " m"), 2, 0, 1000, 0.1,
     &YarnInputs::kettinglengte},
    {"verlies", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Verlies, aanknopen en afval"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " m"), 2, 0, 100, 0.1, &YarnInputs::verlies},
    {"inweving", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Inweving ketting"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " %"), 1, 0, 100, 1, &YarnInputs::inweving},
    {"krimp", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Krimp in de lengte"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " %"), 1, 0, 99, 1, &YarnInputs::krimp},
    {"kettingdichtheid", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Kettingdichtheid"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " draden per cm"), 1, 0.1, 200, 0.5,
     &YarnInputs::kettingdichtheid},
    {"inslagdichtheid", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Inslagdichtheid"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " inslagen per cm"), 1, 0.1, 200, 0.5,
     &YarnInputs::inslagdichtheid},
};

// The weft's own numbers; the first two start from the warp's where none were kept before.
struct WeftValues {
    double inwevingInslag = YarnInputs{}.inweving;
    double krimpBreedte = YarnInputs{}.krimp;
    double inwevingBreedte = YarnInputs{}.inwevingBreedte;
    double inslagafval = YarnInputs{}.inslagafval;
};
using WeftField = FieldRow<WeftValues>;
const WeftField weftRows[] = {
    {"inwevinginslag", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Inweving inslag"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " %"), 1, 0, 100, 1,
     &WeftValues::inwevingInslag},
    {"krimpbreedte", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Krimp in de breedte"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " %"), 1, 0, 99, 1,
     &WeftValues::krimpBreedte},
    {"inwevingbreedte", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Inweving in de breedte"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " %"), 1, 0, 99, 1,
     &WeftValues::inwevingBreedte},
    {"inslagafval", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Inslagafval"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " %"), 1, 0, 100, 1,
     &WeftValues::inslagafval},
};

const FinishedField finishedRows[] = {
    {"afgewerktelengte", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Afgewerkte lengte"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " m"), 2, 0.01, 1000, 0.1,
     &FinishedSize::lengthM},
    {"afgewerktebreedte", QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", "Afgewerkte breedte"),
     QT_TRANSLATE_NOOP("zelk::GarenberekeningWindow", " cm"), 1, 0.1, 10000, 1,
     &FinishedSize::widthCm},
};

const auto fromFinishedValue = QStringLiteral("afgewerkt");
const auto metresPerKgValue = QStringLiteral("m per kg");

QString settingsKey(const char *key) {
    return settingsGroup + QLatin1Char('/') + QString::fromLatin1(key);
}

QDoubleSpinBox *numberField(const char *key, const char *suffix, int decimals, double minimum,
                            double maximum, double step, double start) {
    auto *field = new QDoubleSpinBox;
    field->setObjectName(QString::fromLatin1(key));
    field->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    field->setDecimals(decimals);
    field->setRange(minimum, maximum);
    field->setSingleStep(step);
    followLanguage(field, [field, suffix] {
        field->setSuffix(QCoreApplication::translate("zelk::GarenberekeningWindow", suffix));
    });
    selectTextOnEntry(field);
    bool ok = false;
    const double stored = QSettings().value(settingsKey(key)).toDouble(&ok);
    // Set before the field is connected; the field clamps a stored value out of range.
    field->setValue(ok ? stored : start);
    return field;
}

// Written over in place: the table may be filled again while one of its cells reports an edit.
void setCell(QTableWidget *table, int r, int c, const QString &text, Qt::Alignment alignment,
             bool editable = false) {
    QTableWidgetItem *item = table->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(r, c, item);
    }
    item->setText(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(Qt::BackgroundRole, QVariant());
    item->setData(Qt::ForegroundRole, QVariant());
}

YarnCounts &runCounts() {
    static YarnCounts counts{};
    return counts;
}

// A count as typed: Dutch with a decimal comma, or with a point; empty takes the count away.
std::optional<double> readCount(const QString &typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return 0.0;
    bool ok = false;
    double value = QLocale(QLocale::Dutch, QLocale::Netherlands).toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// A field for each row, its value kept for the next time: the field of row i goes into the form
// formOf(i) gives, and every change is stored and then reported.
template <typename Values, std::size_t N, typename FormOf>
void addFields(const FieldRow<Values> (&rows)[N], std::array<QDoubleSpinBox *, N> &fields,
               FormOf &&formOf, QObject *context, const std::function<void()> &changed,
               const Values &start = Values{}) {
    for (std::size_t i = 0; i < N; ++i) {
        const FieldRow<Values> &row = rows[i];
        auto *field = numberField(row.key, row.suffix, row.decimals, row.minimum, row.maximum,
                                  row.step, start.*row.value);
        auto *label = new QLabel;
        followLanguage(label, [label, text = row.label] {
            label->setText(QCoreApplication::translate("zelk::GarenberekeningWindow", text));
        });
        formOf(i)->addRow(label, field);
        fields[i] = field;
        QObject::connect(field, &QDoubleSpinBox::valueChanged, context,
                         [key = row.key, changed](double value) {
                             QSettings().setValue(settingsKey(key), value);
                             changed();
                         });
    }
}

// A weaver who kept a take-up and a krimp before the weft had its own keeps them for the weft.
WeftValues weftStart() {
    WeftValues start;
    QSettings stored;
    start.inwevingInslag = stored.value(settingsKey("inweving"), start.inwevingInslag).toDouble();
    start.krimpBreedte = stored.value(settingsKey("krimp"), start.krimpBreedte).toDouble();
    return start;
}

} // namespace

GarenberekeningWindow::GarenberekeningWindow(const DraftModel &model, QWidget *parent,
                                             SetEnds setEnds)
    : QWidget(parent, Qt::Window), model_(model), setEnds_(std::move(setEnds)) {
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    addStartChoice(*layout);
    addNumberFields(*layout);
    addPlanRow(*layout);
    summary_ = new QLabel;
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    addUnitRow(*layout);
    addTable(*layout);

    auto *assumptions = new QLabel;
    assumptions->setWordWrap(true);
    layout->addWidget(assumptions);

    copyButton_ = new QPushButton;
    layout->addWidget(copyButton_, 0, Qt::AlignRight);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(yarnText(result_, inputs())); });

    followLanguage(this, [this, assumptions] {
        setWindowTitle(tr("Garenberekening"));
        assumptions->setText(yarnAssumptions().join(QLatin1Char('\n')));
        copyButton_->setText(tr("Kopieer"));
        copyButton_->setToolTip(tr("Zet de berekening als tekst op het klembord"));
        countNote_->setText(tr("Typ het garennummer per draad in de tabel."));
        recalculate();
    });
    resize(800, 680);
    keepOnScreen(this);
}

void GarenberekeningWindow::addStartChoice(QVBoxLayout &layout) {
    auto *startRow = new QHBoxLayout;
    layout.addLayout(startRow);
    auto *startLabel = new QLabel;
    startRow->addWidget(startLabel);
    fromLength_ = new QRadioButton;
    fromFinished_ = new QRadioButton;
    followLanguage(startLabel, [this, startLabel] {
        startLabel->setText(tr("Uitgaan van:"));
        fromLength_->setText(tr("kettinglengte"));
        fromFinished_->setText(tr("afgewerkte maat"));
        fromLength_->setToolTip(tr("De kettinglengte die u intypt"));
        fromFinished_->setToolTip(
            tr("De maat na het wassen; kettinglengte en aantal draden volgen eruit"));
    });
    auto *start = new QButtonGroup(this);
    start->addButton(fromLength_);
    start->addButton(fromFinished_);
    startRow->addWidget(fromLength_);
    startRow->addWidget(fromFinished_);
    startRow->addStretch();
    (QSettings().value(settingsKey("uitgaanvan")).toString() == fromFinishedValue ? fromFinished_
                                                                                  : fromLength_)
        ->setChecked(true);
}

void GarenberekeningWindow::addNumberFields(QVBoxLayout &layout) {
    // Two columns keep the window low enough for a small screen.
    auto *columns = new QHBoxLayout;
    layout.addLayout(columns);
    auto *sizes = new QFormLayout;
    auto *cloth = new QFormLayout;
    auto *weft = new QFormLayout;
    columns->addLayout(sizes);
    columns->addSpacing(16);
    columns->addLayout(cloth);
    columns->addSpacing(16);
    columns->addLayout(weft);
    const auto changed = [this] { recalculate(); };
    addFields(
        finishedRows, finishedFields_, [&](std::size_t) { return sizes; }, this, changed);
    addFields(
        fieldRows, fields_, [&](std::size_t i) { return i < 2 ? sizes : cloth; }, this, changed);
    addFields(
        weftRows, weftFields_, [&](std::size_t) { return weft; }, this, changed, weftStart());
    for (QRadioButton *choice : {fromLength_, fromFinished_})
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            QSettings().setValue(settingsKey("uitgaanvan"), fromFinished_->isChecked()
                                                                ? fromFinishedValue
                                                                : QStringLiteral("kettinglengte"));
            recalculate();
        });
}

void GarenberekeningWindow::addPlanRow(QVBoxLayout &layout) {
    auto *planRow = new QHBoxLayout;
    layout.addLayout(planRow);
    planText_ = new QLabel;
    planText_->setWordWrap(true);
    planRow->addWidget(planText_, 1);
    setEndsButton_ = new QPushButton;
    followLanguage(setEndsButton_, [this] {
        setEndsButton_->setToolTip(
            tr("Zet het aantal draden van het patroon op dit aantal (ongedaan te maken)"));
    });
    setEndsButton_->setVisible(bool(setEnds_));
    planRow->addWidget(setEndsButton_, 0, Qt::AlignTop);
    connect(setEndsButton_, &QPushButton::clicked, this, [this] {
        if (!plan_ || !setEnds_)
            return;
        setEnds_(plan_->ends);
        // A refusal's message belongs to the designer and brings it up over this window.
        raise();
        activateWindow();
    });
}

void GarenberekeningWindow::addUnitRow(QVBoxLayout &layout) {
    auto *unitRow = new QHBoxLayout;
    layout.addLayout(unitRow);
    auto *unitLabel = new QLabel;
    unitRow->addWidget(unitLabel);
    unitChoice_ = new QComboBox;
    unitChoice_->addItem(QString());
    unitChoice_->addItem(QString());
    followLanguage(unitLabel, [this, unitLabel] {
        unitLabel->setText(tr("Garennummer in:"));
        unitChoice_->setItemText(0, tr("Nm (km per kg)"));
        unitChoice_->setItemText(1, tr("m per kg"));
    });
    unitChoice_->setCurrentIndex(
        QSettings().value(settingsKey("garennummer")).toString() == metresPerKgValue ? 1 : 0);
    unitRow->addWidget(unitChoice_);
    countNote_ = new QLabel;
    unitRow->addWidget(countNote_, 1);
    connect(unitChoice_, &QComboBox::currentIndexChanged, this, [this] {
        QSettings().setValue(settingsKey("garennummer"), unit() == CountUnit::MetresPerKg
                                                             ? metresPerKgValue
                                                             : QStringLiteral("Nm"));
        recalculate();
    });
}

void GarenberekeningWindow::addTable(QVBoxLayout &layout) {
    table_ = new QTableWidget(0, int(yarnColumnTitles().size() + yarnCountTitles({}).size()));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout.addWidget(table_);
    connect(table_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *item) { countEdited(item); });
}

GarenberekeningWindow *GarenberekeningWindow::open(QWidget &owner, const DraftModel &model,
                                                   int ends, int picks, SetEnds setEnds) {
    auto *window = owner.findChild<GarenberekeningWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new GarenberekeningWindow(model, &owner, std::move(setEnds));
    window->setDraft(ends, picks);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void GarenberekeningWindow::refreshOpen(QWidget &owner, int ends, int picks) {
    if (auto *window =
            owner.findChild<GarenberekeningWindow *>(QString(), Qt::FindDirectChildrenOnly))
        window->setDraft(ends, picks);
}

void GarenberekeningWindow::setDraft(int ends, int picks) {
    ends_ = ends;
    picks_ = picks;
    recalculate();
}

void GarenberekeningWindow::forgetCounts() {
    runCounts() = {};
}

YarnInputs GarenberekeningWindow::storedInputs() {
    YarnInputs values;
    for (const Field &row : fieldRows) {
        bool ok = false;
        const double stored = QSettings().value(settingsKey(row.key)).toDouble(&ok);
        if (ok && stored >= row.minimum && stored <= row.maximum)
            values.*row.value = stored;
    }
    return values;
}

YarnInputs GarenberekeningWindow::inputs() const {
    YarnInputs values;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        values.*fieldRows[i].value = fields_[i]->value();
    values.inwevingInslag = weftFields_[0]->value();
    values.krimpBreedte = weftFields_[1]->value();
    values.inwevingBreedte = weftFields_[2]->value();
    values.inslagafval = weftFields_[3]->value();
    // The field shows the kettinglengte rounded; the finished size comes from the exact one.
    if (fromFinished_->isChecked() && plan_)
        values.kettinglengte = plan_->kettinglengte;
    return values;
}

FinishedSize GarenberekeningWindow::finishedSize() const {
    FinishedSize size;
    for (std::size_t i = 0; i < finishedFields_.size(); ++i)
        size.*finishedRows[i].value = finishedFields_[i]->value();
    return size;
}

CountUnit GarenberekeningWindow::unit() const {
    return unitChoice_->currentIndex() == 1 ? CountUnit::MetresPerKg : CountUnit::Nm;
}

void GarenberekeningWindow::countEdited(QTableWidgetItem *item) {
    const int r = item->row();
    if (item->column() != countColumn || r < 0 || r >= int(result_.rows.size()))
        return;
    const YarnRow &row = result_.rows[r];
    if (const std::optional<double> count = readCount(item->text())) {
        runCounts()[row.thread] = metresPerKg(*count, unit());
        countNote_->setText(tr("Typ het garennummer per draad in de tabel."));
    } else {
        countNote_->setText(tr("„%1” is geen garennummer; draad %2 houdt wat hij had.")
                                .arg(item->text().trimmed())
                                .arg(row.thread));
    }
    recalculate();
}

void GarenberekeningWindow::recalculate() {
    const bool finished = fromFinished_->isChecked();
    plan_ = finished ? planForFinishedSize(finishedSize(), inputs()) : std::nullopt;
    fields_[0]->setEnabled(!finished);
    for (QDoubleSpinBox *field : finishedFields_)
        field->setEnabled(finished);
    if (plan_) {
        // Shown, and kept as if typed for the way back to the kettinglengte, without a
        // second calculation.
        const QSignalBlocker quiet(fields_[0]);
        fields_[0]->setValue(plan_->kettinglengte);
        QSettings().setValue(settingsKey(fieldRows[0].key), fields_[0]->value());
    }
    result_ = calculateYarn(model_, ends_, picks_, inputs(), runCounts(), unit());

    summary_->setText(
        tr("Breedte in het riet %1 cm (%2 kettingdraden), %3 inslagen over de kettinglengte: de "
           "%4 getekende inslagen steeds herhaald. Per kettingdraad %5 m, per inslag %6 m. Na "
           "krimp ongeveer %7 m × %8 cm.")
            .arg(yarnNumber(result_.widthCm, 1))
            .arg(result_.total.ends)
            .arg(result_.total.picks)
            .arg(result_.picksInRepeat)
            .arg(yarnNumber(result_.warpPerEnd, 2), yarnNumber(result_.weftPerPick, 3),
                 yarnNumber(result_.finishedLength, 2), yarnNumber(result_.finishedWidthCm, 1)));

    const QSignalBlocker quiet(table_);
    table_->setHorizontalHeaderLabels(yarnColumnTitles() + yarnCountTitles(unit()));
    const int rows = int(result_.rows.size()) + 1;
    table_->setRowCount(rows);
    const auto fillRow = [this](int r, const QString &name, const YarnRow &row, bool total) {
        const Qt::Alignment right = Qt::AlignRight;
        setCell(table_, r, 0, name, Qt::AlignLeft);
        setCell(table_, r, 1, row.colour, Qt::AlignLeft);
        if (const QColor shown = QColor::fromString(row.colour); shown.isValid()) {
            table_->item(r, 1)->setBackground(shown);
            table_->item(r, 1)->setForeground(qGray(shown.rgb()) < 128 ? Qt::white : Qt::black);
        }
        setCell(table_, r, 2, QString::number(row.ends), right);
        setCell(table_, r, 3, QString::number(row.picks), right);
        setCell(table_, r, 4, yarnNumber(row.warpMetres, 2), right);
        setCell(table_, r, 5, yarnNumber(row.weftMetres, 2), right);
        setCell(table_, r, 6, yarnNumber(row.metres(), 2), right);
        setCell(table_, r, countColumn, yarnCount(row, unit()), right, !total);
        setCell(table_, r, countColumn + 1, yarnWeight(row, total && result_.gramsIncomplete),
                right);
    };
    for (int r = 0; r < rows - 1; ++r)
        fillRow(r, QString::number(result_.rows[r].thread), result_.rows[r], false);
    fillRow(rows - 1, tr("Totaal"), result_.total, true);
    showPlan();
}

void GarenberekeningWindow::showPlan() {
    const bool finished = fromFinished_->isChecked();
    planText_->setVisible(finished);
    setEndsButton_->setVisible(finished && setEnds_);
    if (!finished)
        return;
    if (!plan_) {
        planText_->setText(tr("Met deze krimp blijft er geen doek over."));
        setEndsButton_->setEnabled(false);
        return;
    }
    const FinishedSize size = finishedSize();
    QString text =
        tr("Voor %1 m × %2 cm na het wassen: kettinglengte %3 m en %4 kettingdraden (%5, "
           "afgerond op hele draden; afgewerkt dus %6 cm breed). Per kettingdraad %7 m met "
           "inweving en verlies.")
            .arg(yarnNumber(size.lengthM, 2), yarnNumber(size.widthCm, 1),
                 yarnNumber(plan_->kettinglengte, 2))
            .arg(plan_->ends)
            .arg(yarnNumber(plan_->exactEnds, 1), yarnNumber(plan_->finishedWidthCm, 1),
                 yarnNumber(result_.warpPerEnd, 2));
    if (plan_->ends > maxEnds)
        text += tr(" Dat is meer dan de %1 draden die een patroon kan hebben.").arg(maxEnds);
    else if (plan_->ends < minEnds)
        text += tr(" Een patroon heeft minstens %1 draden.").arg(minEnds);
    text += tr(" Het patroon heeft nu %1 draden").arg(ends_);
    const int empty = ends_ - result_.total.ends;
    text += empty > 0 ? tr(", waarvan %1 leeg: lege draden tellen niet mee in de breedte, dus "
                           "vul de inrijging aan.")
                            .arg(empty)
                      : tr(".");
    planText_->setText(text);
    setEndsButton_->setText(tr("Aantal draden op %1 zetten").arg(plan_->ends));
    setEndsButton_->setEnabled(plan_->ends != ends_);
}

} // namespace zelk
