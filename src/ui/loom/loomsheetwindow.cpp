#include "loomsheetwindow.h"

#include "core/designer/dialogfolders.h"
#include "core/designer/dialogs.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

namespace {

const auto reedSetting = QStringLiteral("weven/riet");
constexpr int startReed = 50;

QList<FileType> sheetRows() {
    return {{QStringLiteral("PDF"), QStringLiteral(".pdf")},
            {LoomSheetWindow::tr("opgemaakte tekst"), QStringLiteral(".rtf")},
            {LoomSheetWindow::tr("onopgemaakte tekst"), QStringLiteral(".txt")}};
}

} // namespace

int LoomSheetWindow::storedReed() {
    bool ok = false;
    const int reed = QSettings().value(reedSetting).toInt(&ok);
    return ok ? std::max(reed, 0) : 0;
}

LoomSheetWindow::LoomSheetWindow(const QString &title, MakeSheet make, bool asksReed,
                                 Dialogs &dialogs, QString suggestedFile, QWidget *parent)
    : QWidget(parent, Qt::Window), make_(std::move(make)), dialogs_(dialogs),
      suggestedFile_(std::move(suggestedFile)) {
    setObjectName(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    if (asksReed) {
        auto *row = new QHBoxLayout;
        reed_ = new QSpinBox;
        reed_->setRange(10, 400);
        reed_->setValue(QSettings().value(reedSetting, startReed).toInt());
        reedLabel_ = new QLabel;
        row->addWidget(reedLabel_);
        row->addWidget(reed_);
        row->addStretch();
        layout->addLayout(row);
        connect(reed_, &QSpinBox::valueChanged, this, [this](int reed) {
            QSettings().setValue(reedSetting, reed);
            showSheet();
        });
    }
    text_ = new QPlainTextEdit;
    text_->setReadOnly(true);
    QFont font(QStringLiteral("Monospace"), 12);
    font.setStyleHint(QFont::TypeWriter);
    text_->setFont(font);
    layout->addWidget(text_, 1);
    saveButton_ = new QPushButton;
    layout->addWidget(saveButton_, 0, Qt::AlignRight);
    connect(saveButton_, &QPushButton::clicked, this, &LoomSheetWindow::saveAs);
    showTexts();
    resize(760, 560);
}

void LoomSheetWindow::showTexts() {
    //: A loom sheet's window: "+Zelk   Scheerbrief".
    setWindowTitle(
        tr("+Zelk   %1")
            .arg(QCoreApplication::translate("LoomCommands", objectName().toUtf8().constData())));
    if (reed_) {
        reed_->setSuffix(tr(" tanden per 10 cm"));
        reedLabel_->setText(tr("Riet"));
    }
    saveButton_->setText(tr("Bewaar als…"));
    showSheet();
}

void LoomSheetWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && saveButton_)
        showTexts();
}

LoomSheetWindow *LoomSheetWindow::open(QWidget &owner, const QString &title, MakeSheet make,
                                       bool asksReed, Dialogs &dialogs,
                                       const QString &suggestedFile) {
    // The sheet is of the draft as it is now, not as it was when the last one opened.
    delete owner.findChild<LoomSheetWindow *>(title, Qt::FindDirectChildrenOnly);
    auto *window =
        new LoomSheetWindow(title, std::move(make), asksReed, dialogs, suggestedFile, &owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void LoomSheetWindow::showSheet() {
    sheet_ = make_(reed_ ? reed_->value() : 0);
    text_->setPlainText(sheet_.lines.join(QLatin1Char('\n')));
}

void LoomSheetWindow::saveAs() {
    const QString chosen = dialogs_.chooseFileToSave(
        {windowTitle(), sheetRows(), dialogStartPath(suggestedFile_, QString())});
    if (chosen.isEmpty())
        return;
    rememberDialogFolder(chosen);
    LoomSheetWriter writer;
    if (!writer.write(chosen, sheet_))
        dialogs_.showError(writer.errorString());
}

} // namespace zelk
