#pragma once

#include "core/model/settings.h"
#include "ui/designer/commandtable.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QPushButton;

namespace zelk {

class CanvasWidget;
class CellDrag;
class DraftView;
class KleurkiezerWindow;
class LabeledSlider;
class Patroonvormer;
class RasterCanvas;
class StatusLine;

// The designer window: lays out the canvases, sliders, buttons and menus, forwards every
// click and command to the designer and shows what it painted.
class PatroonvormerWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit PatroonvormerWindow(Patroonvormer &designer, QWidget *parent = nullptr);
    ~PatroonvormerWindow() override;

    CanvasWidget *draftCanvas() const { return draftCanvas_; }
    // The scroll area that shows the draft canvas.
    DraftView *draftView() const { return draftView_; }
    // The status bar's text about what lies under the pointer.
    StatusLine *pointerText() const { return pointerText_; }
    CanvasWidget *paletteCanvas() const { return paletteCanvas_; }
    CanvasWidget *logoCanvas() const { return logoCanvas_; }
    QWidget *settingsBar() const { return settingsBar_; }
    QWidget *editButtonField() const { return editButtonField_; }
    // vakgrootte, aantal schachten, aantal trappers, aantal draden, aantal inslagen
    const std::array<LabeledSlider *, 5> &sliders() const { return sliders_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *editButton(const QString &text) const;

    // Asks the closing question; on OK the program ends.
    void on_totclosing();
    // Opens the thread chooser on the document's thread table, or brings the open one to the
    // front.
    void kieskleur();
    KleurkiezerWindow *chooser() const;
    // Lays the window out for the room its screen's available area leaves it, frame included,
    // and keeps it inside that area; nothing changes while the room stays the same.
    void fitToScreen();
    // Another cell size, steps up or down, keeping the canvas pixel at the same place on the
    // screen as far as the scrolling allows.
    void zoom(int steps, QPoint canvasPoint);
    // Zooms around the pointer on the draft canvas, or around the middle of what shows of it.
    void zoomAtPointer(int steps);
    // "Passend": the largest cell at which the whole draft shows in the window, from its top left.
    void zoomToFit();
    // "Garenberekening…": the yarn window on this draft, or the open one to the front.
    void openYarnCalculation();
    // The menu entry of a command, or null for a button.
    QAction *commandAction(CommandId id) const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    QMargins frameMargins() const;
    ScreenSize roomOnScreen() const;
    int scrollBarExtent() const;
    // Sizes and places what follows the room rather than the draft: the settings bar with its
    // sliders and "Ok", and the scroll area around the draft canvas.
    void layoutForRoom();
    void showPointerText();
    // Another cell size, keeping the canvas pixel where it is on the screen as far as it can.
    void zoomTo(int cellSize, QPoint canvasPoint);
    // The view moved under a pointer that stayed where it was: it now points at another cell.
    void buildSettingsBar();
    void buildEditButtons();
    void buildMenus();
    void retranslate();
    void connectCanvases();
    // Connects the screen to the designer's painting and the document's changes, once.
    void followDesigner();
    void runCommand(const Command &command);
    // The designer painted: the scroll bars, the sliders and the yarn window follow.
    void showPainted();
    // The draft changed: sliders, title, grey entries and, for another draft, the scrolling.
    void followDraft();
    void showSliders();
    void showTitle();
    // Greys what cannot work on the draft as it is, and checks what is on.
    void showCommandStates();
    void showHistory();
    void showModified();
    void listRecentFiles();

    Patroonvormer &designer_;
    std::unique_ptr<RasterCanvas> logo_;
    CanvasWidget *logoCanvas_ = nullptr;
    CanvasWidget *draftCanvas_ = nullptr;
    DraftView *draftView_ = nullptr;
    StatusLine *pointerText_ = nullptr;
    std::unique_ptr<CellDrag> drag_;
    std::optional<QPoint> pointer_; // on the draft canvas
    int draftsShown_ = 0;           // the designer's count of drafts set in place, last seen
    CanvasWidget *paletteCanvas_ = nullptr;
    QWidget *settingsBar_ = nullptr;
    QWidget *editButtonField_ = nullptr;
    std::array<LabeledSlider *, 5> sliders_{};
    QPushButton *okButton_ = nullptr;
    std::map<CommandId, QAction *> actions_;
    std::vector<std::pair<MenuTitle, QMenu *>> menus_; // the menu bar's, in its order
    QMenu *recentMenu_ = nullptr;
    QPointer<KleurkiezerWindow> chooser_;
    bool closing_ = false;
};

} // namespace zelk
