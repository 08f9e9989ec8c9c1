#pragma once

namespace zelk {

// Long work (a PDF of many pages, printing, a big picture or file) tells how far it is, and
// learns whether the weaver stopped it; the windows show it with a cancel button.
class WorkProgress {
  public:
    virtual ~WorkProgress() = default;

    // `done` of `total` steps; false once the work is to stop, and from then on.
    bool advance(int done, int total) {
        if (!stopped_ && !show(done, total))
            stopped_ = true;
        return !stopped_;
    }
    bool stopped() const { return stopped_; }

  protected:
    // False when the weaver stops the work.
    virtual bool show(int done, int total) = 0;

  private:
    bool stopped_ = false;
};

} // namespace zelk
