#include "garenberekeningwindow.h"

#include "core/model/draftmodel.h"

#include <QClipboard>
#include <QColor>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zelk {

namespace {

const auto calculatorTitle = QStringLiteral("Garenberekening");
const auto settingsGroup = QStringLiteral("garenberekening");

struct Field {
    const char *key; // the stored value's name
    const char *label;
    const char *suffix;
    int decimals;
    double minimum, maximum, step;
    double YarnInputs::*value;
};

// The sett and pick density start above 0: a width is ends over the sett.
const Field fieldRows[] = {
    {"kettinglengte", "Kettinglengte, te weven", " m", 2, 0, 1000, 0.1, &YarnInputs::kettinglengte},
    {"verlies", "Verlies, aanknopen en afval", " m", 2, 0, 100, 0.1, &YarnInputs::verlies},
    {"inweving", "Inweving", " %", 1, 0, 100, 1, &YarnInputs::inweving},
    {"krimp", "Krimp", " %", 1, 0, 99, 1, &YarnInputs::krimp},
    {"kettingdichtheid", "Kettingdichtheid", " draden per cm", 1, 0.1, 200, 0.5,
     &YarnInputs::kettingdichtheid},
    {"inslagdichtheid", "Inslagdichtheid", " inslagen per cm", 1, 0.1, 200, 0.5,
     &YarnInputs::inslagdichtheid},
};

QString settingsKey(const Field &field) {
    return settingsGroup + QLatin1Char('/') + QString::fromLatin1(field.key);
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment) {
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

GarenberekeningWindow::GarenberekeningWindow(const DraftModel &model, QWidget *parent)
    : QWidget(parent, Qt::Window), model_(model) {
    setWindowTitle(calculatorTitle);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    const YarnInputs start;
    QSettings settings;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field &row = fieldRows[i];
        auto *field = new QDoubleSpinBox;
        field->setObjectName(QString::fromLatin1(row.key));
        field->setLocale(dutch);
        field->setDecimals(row.decimals);
        field->setRange(row.minimum, row.maximum);
        field->setSingleStep(row.step);
        field->setSuffix(QString::fromLatin1(row.suffix));
        bool ok = false;
        const double stored = settings.value(settingsKey(row)).toDouble(&ok);
        // Set before the field is connected; the field clamps a stored value out of range.
        field->setValue(ok ? stored : start.*row.value);
        form->addRow(QString::fromLatin1(row.label), field);
        fields_[i] = field;
        connect(field, &QDoubleSpinBox::valueChanged, this, [this, i](double value) {
            QSettings().setValue(settingsKey(fieldRows[i]), value);
            recalculate();
        });
    }

    summary_ = new QLabel;
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    const QStringList titles = yarnColumnTitles();
    table_ = new QTableWidget(0, int(titles.size()));
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_);

    auto *assumptions = new QLabel(yarnAssumptions().join(QLatin1Char('\n')));
    assumptions->setWordWrap(true);
    layout->addWidget(assumptions);

    copyButton_ = new QPushButton(QStringLiteral("Kopieer"));
    copyButton_->setToolTip(QStringLiteral("Zet de berekening als tekst op het klembord"));
    layout->addWidget(copyButton_, 0, Qt::AlignRight);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(yarnText(result_, inputs())); });

    resize(640, 640);
    recalculate();
}

GarenberekeningWindow *GarenberekeningWindow::open(QWidget &owner, const DraftModel &model,
                                                   int ends, int picks) {
    auto *window = owner.findChild<GarenberekeningWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new GarenberekeningWindow(model, &owner);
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

YarnInputs GarenberekeningWindow::inputs() const {
    YarnInputs values;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        values.*fieldRows[i].value = fields_[i]->value();
    return values;
}

void GarenberekeningWindow::recalculate() {
    result_ = calculateYarn(model_, ends_, picks_, inputs());

    summary_->setText(
        QStringLiteral("Breedte in het riet %1 cm (%2 kettingdraden), %3 inslagen over de "
                       "kettinglengte: de %4 getekende inslagen steeds herhaald. Per "
                       "kettingdraad %5 m, per inslag %6 m. Na krimp ongeveer %7 m × %8 cm.")
            .arg(yarnNumber(result_.widthCm, 1))
            .arg(result_.total.ends)
            .arg(result_.total.picks)
            .arg(result_.picksInRepeat)
            .arg(yarnNumber(result_.warpPerEnd, 2), yarnNumber(result_.weftPerPick, 3),
                 yarnNumber(result_.finishedLength, 2), yarnNumber(result_.finishedWidthCm, 1)));

    const int rows = int(result_.rows.size()) + 1;
    table_->setRowCount(rows);
    const auto fillRow = [this](int r, const QString &name, const YarnRow &row) {
        const Qt::Alignment right = Qt::AlignRight;
        table_->setItem(r, 0, cell(name, Qt::AlignLeft));
        auto *colour = cell(row.colour, Qt::AlignLeft);
        if (const QColor shown = QColor::fromString(row.colour); shown.isValid()) {
            colour->setBackground(shown);
            colour->setForeground(qGray(shown.rgb()) < 128 ? Qt::white : Qt::black);
        }
        table_->setItem(r, 1, colour);
        table_->setItem(r, 2, cell(QString::number(row.ends), right));
        table_->setItem(r, 3, cell(QString::number(row.picks), right));
        table_->setItem(r, 4, cell(yarnNumber(row.warpMetres, 2), right));
        table_->setItem(r, 5, cell(yarnNumber(row.weftMetres, 2), right));
        table_->setItem(r, 6, cell(yarnNumber(row.metres(), 2), right));
    };
    for (int r = 0; r < rows - 1; ++r)
        fillRow(r, QString::number(result_.rows[r].thread), result_.rows[r]);
    fillRow(rows - 1, QStringLiteral("Totaal"), result_.total);
}

} // namespace zelk
