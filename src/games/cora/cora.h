#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace games {

/// A cell of the Cora board: row and column, both counted from 1 at the top left.
struct CoraZelle {
  int zeile = 0;
  int spalte = 0;

  friend bool operator==(const CoraZelle&, const CoraZelle&) = default;
};

/// The board of Cora and its rules. Both sides turn white cells grey in turn; a grey cell that joins other grey cells
/// into an orthogonally connected group of three or more wins the whole group for the side that moved, which then
/// moves again. For the computer every white cell carries a potential: positive, the size of the group that playing
/// it completes; negative, minus the largest group that another cell near it would complete afterwards; 0 otherwise.
class Cora {
 public:
  static constexpr int kKleinste = 5;
  static constexpr int kGroesste = 16;
  static constexpr std::uint8_t kWeiss = 0;
  static constexpr std::uint8_t kSpieler = 1;
  static constexpr std::uint8_t kComputer = 2;
  static constexpr std::uint8_t kGrau = 3;
  /// What the live game writes into the potential of every cell it plays.
  static constexpr std::int8_t kGespielt = 127;

  /// A new game on an empty board of n × n cells.
  void neuesspiel(int groesse);
  int coragroesse() const { return groesse_; }
  std::uint8_t feld(CoraZelle z) const { return corafeld[idx(z.zeile)][idx(z.spalte)]; }
  std::uint8_t& feld(CoraZelle z) { return corafeld[idx(z.zeile)][idx(z.spalte)]; }
  std::int8_t potential(CoraZelle z) const { return corapotential[idx(z.zeile)][idx(z.spalte)]; }
  std::int8_t& potential(CoraZelle z) { return corapotential[idx(z.zeile)][idx(z.spalte)]; }
  bool aufdembrett(CoraZelle z) const {
    return z.zeile >= 1 && z.zeile <= groesse_ && z.spalte >= 1 && z.spalte <= groesse_;
  }
  int weissefelder() const;

  /// The size of the group of equal cells around a cell; the group's cells, in the order the flood reached them,
  /// are then in `gruppe()`.
  int gruppengroesse(CoraZelle start);
  const std::vector<CoraZelle>& gruppe() const { return gruppe_; }
  /// Renews the potentials of the white cells within two rows and columns of the cell.
  void potentialerneuern(CoraZelle z);
  /// Plays a scoring cell: it turns grey, its group goes to the computer, potentials are renewed around it.
  void computergewinnzug(CoraZelle z);
  /// Fills an even number of isolated white cells and pairs, which can never score, with grey.
  void totefelderfuellen();

  /// The result of `computerzugsuchen`.
  struct Zug {
    CoraZelle zelle;
    bool gewinnzug = false;
  };
  /// The computer's next cell; the board is as it was afterwards. Needs a white cell.
  Zug computerzugsuchen() const;

  /// A move of the live game by one side: the cell turns grey, and if it completes a group the group goes to the
  /// side. Returns the size of the group won, or 0.
  int ziehen(CoraZelle z, std::uint8_t seite);

 private:
  static std::size_t idx(int i) { return static_cast<std::size_t>(i); }

  int groesse_ = kGroesste;
  std::array<std::array<std::uint8_t, 21>, 21> corafeld{};
  std::array<std::array<std::int8_t, 21>, 21> corapotential{};
  std::vector<CoraZelle> gruppe_;
};

}  // namespace games
