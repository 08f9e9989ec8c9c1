#pragma once

namespace zelk {

class Patroonvormer;

// The structure of the cloth in black and white: black where the end lies on top, white where
// the pick does, whatever the threads' colours, with the grids, the tie-up and fixed-colour
// markers for every end and pick. A picture only: it keeps nothing and changes no data.
class BlackWhiteView {
  public:
    explicit BlackWhiteView(Patroonvormer &designer) : designer_(designer) {}

    void TekenZwW();
    void TekenKolomZwW(int c);

  private:
    Patroonvormer &designer_;
};

} // namespace zelk
