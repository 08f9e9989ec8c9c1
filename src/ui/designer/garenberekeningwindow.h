#pragma once

#include "core/model/yarncalculation.h"

#include <QWidget>

#include <array>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zelk {

struct DraftModel;

// "Garenberekening…": the garenverbruik per thread for the values the weaver enters, which
// are kept for the next time. It reads the designer's draft, which outlives it, and changes
// nothing there.
class GarenberekeningWindow : public QWidget {
    Q_OBJECT

  public:
    explicit GarenberekeningWindow(const DraftModel &model, QWidget *parent = nullptr);

    // Opens the owner's calculator, or brings the open one to the front, for the draft's ends
    // and picks as the designer shows them.
    static GarenberekeningWindow *open(QWidget &owner, const DraftModel &model, int ends,
                                       int picks);
    // Brings the owner's open calculator up to date after a change to the draft.
    static void refreshOpen(QWidget &owner, int ends, int picks);

    void setDraft(int ends, int picks);
    YarnInputs inputs() const;
    // kettinglengte, verlies, inweving, krimp, kettingdichtheid, inslagdichtheid
    const std::array<QDoubleSpinBox *, 6> &fields() const { return fields_; }
    QTableWidget *table() const { return table_; }
    QLabel *summary() const { return summary_; }
    QPushButton *copyButton() const { return copyButton_; }

  private:
    void recalculate();

    const DraftModel &model_;
    int ends_ = 0;
    int picks_ = 0;
    YarnCalculation result_;
    std::array<QDoubleSpinBox *, 6> fields_{};
    QLabel *summary_ = nullptr;
    QTableWidget *table_ = nullptr;
    QPushButton *copyButton_ = nullptr;
};

} // namespace zelk
