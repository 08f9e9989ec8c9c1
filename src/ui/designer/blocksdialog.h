#pragma once

#include "core/model/blockweave.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace zelk {

// "Blokken vervangen…": the structure to substitute the profile with, and what it asks. The list
// of structures has the keyboard, so that typing a name's first letters chooses it and Enter
// applies; a line says what the choice makes of the profile, or why it can't. The dialog reads
// the profile and changes nothing: the command applies the choices it gives.
class BlocksDialog : public QDialog {
    Q_OBJECT

  public:
    BlocksDialog(const DraftModel &profile, const Settings &settings, const BlockChoices &start,
                 QWidget *parent = nullptr);

    // Asks, starting from `start`; nothing when cancelled.
    static std::optional<BlockChoices> ask(QWidget *parent, const DraftModel &profile,
                                           const Settings &settings, const BlockChoices &start);

    BlockChoices choices() const;

    QListWidget *structures() const { return structures_; }
    QComboBox *unitOrder() const { return unitOrder_; }
    QCheckBox *tabby() const { return tabby_; }
    QSpinBox *patternThread() const { return patternThread_; }
    QSpinBox *tabbyThread() const { return tabbyThread_; }
    const std::array<QSpinBox *, runBlocks> &runs() const { return runs_; }
    QLabel *summary() const { return summary_; }
    QDialogButtonBox *buttons() const { return buttons_; }

  private:
    void build(const BlockChoices &start);
    void followChoices();

    const DraftModel &profile_;
    Settings settings_;
    QListWidget *structures_ = nullptr;
    QComboBox *unitOrder_ = nullptr;
    QCheckBox *tabby_ = nullptr;
    QSpinBox *patternThread_ = nullptr;
    QSpinBox *tabbyThread_ = nullptr;
    std::array<QSpinBox *, runBlocks> runs_{};
    QLabel *runsLabel_ = nullptr;
    QLabel *summary_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
};

} // namespace zelk
