#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace games {

/// The yes-or-no tree of the guessing game: every question has a yes and a no branch, every leaf is a mathematician.
/// Stored in pre-order, one line a node: a question, then its yes subtree, then its no subtree; a mathematician is
/// its name after "*".
class MathematicianTree {
 public:
  struct Node {
    std::string text;
    std::unique_ptr<Node> yes;
    std::unique_ptr<Node> no;
    bool isMathematician() const { return !yes; }
  };

  /// Throws `platform::Error` with a German message when the lines are no complete tree.
  static MathematicianTree parse(const std::vector<std::string>& lines);
  /// What is wrong with the lines as a tree, as a sentence; empty if they are one.
  static std::string flaw(const std::vector<std::string>& lines);
  std::vector<std::string> lines() const;

  Node& root() { return *root_; }
  int mathematicians() const { return count_; }

  /// Why a new question cannot be stored, or empty: a line that begins with "*" would read back as a mathematician.
  static std::string refusal(std::string_view question);
  /// The question as it is stored: with " ?" at its end unless it ends with "?".
  static std::string questionText(std::string_view question);
  /// The longest question and name that a node keeps, so that every line stays one that the list file may hold.
  static constexpr int kLongestQuestion = 200;
  static constexpr int kLongestName = 60;

  /// Turns the wrongly guessed leaf into a question that tells it from the user's mathematician. `yesName` is the
  /// name the user gave for the answer yes: the guessed one goes there if it matches exactly, else the user's one.
  /// The question and the name are kept on one line and cut to their longest.
  void teach(Node& guessed, std::string_view question, std::string_view name, std::string_view yesName);

 private:
  std::unique_ptr<Node> root_;
  int count_ = 0;
};

}  // namespace games
