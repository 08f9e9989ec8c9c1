#pragma once

#include "core/model/yarncalculation.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace zelk {

struct DraftModel;

// "Garenberekening…": the garenverbruik per thread for the values the weaver enters, which
// are kept for the next time. It starts from the kettinglengte, or from the finished size the
// weaver wants, and then offers the ends that size needs. It reads the designer's draft, which
// outlives it, and changes it only through `setEnds`.
class GarenberekeningWindow : public QWidget {
    Q_OBJECT

  public:
    using SetEnds = std::function<void(long long)>;

    explicit GarenberekeningWindow(const DraftModel &model, QWidget *parent = nullptr,
                                   SetEnds setEnds = {});

    // Opens the owner's calculator, or brings the open one to the front, for the draft's ends
    // and picks as the designer shows them.
    static GarenberekeningWindow *open(QWidget &owner, const DraftModel &model, int ends, int picks,
                                       SetEnds setEnds = {});
    // The yarn counts are kept for the run, not in a file: they name the yarns of the drafts at
    // hand.
    static void forgetCounts();
    // The values last entered in the window, or its start values: the sheets for the loom
    // reckon with them.
    static YarnInputs storedInputs();
    // Brings the owner's open calculator up to date after a change to the draft.
    static void refreshOpen(QWidget &owner, int ends, int picks);

    void setDraft(int ends, int picks);
    YarnInputs inputs() const;
    // kettinglengte, verlies, inweving, krimp, kettingdichtheid, inslagdichtheid
    const std::array<QDoubleSpinBox *, 6> &fields() const { return fields_; }
    // inweving inslag, krimp in de breedte, inweving in de breedte, inslagafval
    const std::array<QDoubleSpinBox *, 4> &weftFields() const { return weftFields_; }
    QTableWidget *table() const { return table_; }
    QLabel *summary() const { return summary_; }
    QPushButton *copyButton() const { return copyButton_; }
    // "uitgaan van": the kettinglengte typed, or the finished size.
    QRadioButton *fromLength() const { return fromLength_; }
    QRadioButton *fromFinished() const { return fromFinished_; }
    // afgewerkte lengte, afgewerkte breedte
    const std::array<QDoubleSpinBox *, 2> &finishedFields() const { return finishedFields_; }
    FinishedSize finishedSize() const;
    const std::optional<YarnPlan> &plan() const { return plan_; }
    QLabel *planText() const { return planText_; }
    QPushButton *setEndsButton() const { return setEndsButton_; }
    QComboBox *unitChoice() const { return unitChoice_; }
    QLabel *countNote() const { return countNote_; }
    // The column where each thread's count is typed.
    static constexpr int countColumn = 7;

  private:
    // The parts of the window, top to bottom.
    void addStartChoice(QVBoxLayout &layout);
    void addNumberFields(QVBoxLayout &layout);
    void addPlanRow(QVBoxLayout &layout);
    void addUnitRow(QVBoxLayout &layout);
    void addTable(QVBoxLayout &layout);
    void recalculate();
    void showPlan();
    void countEdited(QTableWidgetItem *item);
    CountUnit unit() const;

    const DraftModel &model_;
    SetEnds setEnds_;
    int ends_ = 0;
    int picks_ = 0;
    YarnCalculation result_;
    std::optional<YarnPlan> plan_;
    std::array<QDoubleSpinBox *, 6> fields_{};
    std::array<QDoubleSpinBox *, 2> finishedFields_{};
    std::array<QDoubleSpinBox *, 4> weftFields_{};
    QRadioButton *fromLength_ = nullptr;
    QRadioButton *fromFinished_ = nullptr;
    QLabel *planText_ = nullptr;
    QPushButton *setEndsButton_ = nullptr;
    QLabel *summary_ = nullptr;
    QLabel *countNote_ = nullptr;
    QComboBox *unitChoice_ = nullptr;
    QTableWidget *table_ = nullptr;
    QPushButton *copyButton_ = nullptr;
};

} // namespace zelk
