#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;

namespace zelk {

class CanvasWidget;
class KleurkiezerWindow;
class LabeledSlider;
class Patroonvormer;
class RasterCanvas;

// The designer window: lays out the canvases, sliders, buttons and menus, forwards every
// click and command to the designer and shows what it painted.
class PatroonvormerWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit PatroonvormerWindow(Patroonvormer &designer, QWidget *parent = nullptr);
    ~PatroonvormerWindow() override;

    CanvasWidget *draftCanvas() const { return draftCanvas_; }
    CanvasWidget *paletteCanvas() const { return paletteCanvas_; }
    CanvasWidget *logoCanvas() const { return logoCanvas_; }
    QWidget *settingsBar() const { return settingsBar_; }
    QWidget *editButtonField() const { return editButtonField_; }
    // vakgrootte, aantal schachten, aantal trappers, aantal draden
    const std::array<LabeledSlider *, 4> &sliders() const { return sliders_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *editButton(const QString &text) const;

    // Shows what the designer painted and holds: canvases, sliders and title.
    void refreshFromDesigner() { showState(); }
    // Asks the closing question; on OK the program ends.
    void on_totclosing();
    // Opens the thread chooser on the document's thread table, or brings the open one to the
    // front.
    void kieskleur();
    KleurkiezerWindow *chooser() const;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildSettingsBar();
    void buildEditButtons();
    void buildMenus();
    // Runs one command, then shows its result: canvases, sliders and title.
    void run(const std::function<void()> &command);
    void runCommand(void (Patroonvormer::*command)());
    void showState();
    void showHistory();
    void listRecentFiles();

    Patroonvormer &designer_;
    std::unique_ptr<RasterCanvas> logo_;
    CanvasWidget *logoCanvas_ = nullptr;
    CanvasWidget *draftCanvas_ = nullptr;
    CanvasWidget *paletteCanvas_ = nullptr;
    QWidget *settingsBar_ = nullptr;
    QWidget *editButtonField_ = nullptr;
    std::array<LabeledSlider *, 4> sliders_{};
    QPushButton *okButton_ = nullptr;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    QMenu *recentMenu_ = nullptr;
    QPointer<KleurkiezerWindow> chooser_;
    bool closing_ = false;
};

} // namespace zelk
