#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace base {

/// The states of a game or a puzzle, to take moves back and make them again. It keeps whole states, so a move needs
/// no inverse; a board of a few hundred cells costs little.
///
///   base::UndoStack<Board> history_{Board::start()};
///   history_.push(history_.current().with(move));   // a new move forgets what could be made again
///   if (history_.canUndo()) show(history_.undo());
template <class State>
class UndoStack {
 public:
  explicit UndoStack(State initial) { reset(std::move(initial)); }

  /// Forgets everything before and after.
  void reset(State initial) {
    states_.assign(1, std::move(initial));
    current_ = 0;
  }

  const State& current() const { return states_[current_]; }
  void push(State next) {
    states_.resize(current_ + 1);
    states_.push_back(std::move(next));
    ++current_;
  }

  bool canUndo() const { return current_ > 0; }
  bool canRedo() const { return current_ + 1 < states_.size(); }
  /// The moves made since the start and not taken back.
  std::size_t movesMade() const { return current_; }
  /// The states kept, the start and those that can be made again included, for a list of moves or a replay.
  std::size_t size() const { return states_.size(); }
  const State& at(std::size_t index) const { return states_.at(index); }

  /// The state before; throws if there is none, as a disabled command should have prevented.
  const State& undo() {
    if (!canUndo()) throw std::logic_error("nothing to undo");
    return states_[--current_];
  }
  const State& redo() {
    if (!canRedo()) throw std::logic_error("nothing to redo");
    return states_[++current_];
  }

 private:
  std::vector<State> states_;
  std::size_t current_ = 0;
};

}  // namespace base
