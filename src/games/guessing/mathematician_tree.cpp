#include "games/guessing/mathematician_tree.h"

#include <algorithm>
#include <functional>

#include "platform/error.h"
#include "platform/text.h"

namespace games {
namespace {

using Node = MathematicianTree::Node;

constexpr std::string_view kDamaged = "Die Datenbank der Mathematiker ist beschädigt: ";

[[noreturn]] void refuse(std::string_view flaw) { throw platform::Error(std::string(kDamaged) + std::string(flaw)); }

std::unique_ptr<Node> leaf(std::string_view name) { return std::make_unique<Node>(Node{std::string(name), {}, {}}); }

std::string oneLine(std::string_view typed, int longest) {
  std::string text = platform::characters(typed, 0, longest);
  std::ranges::replace_if(
      text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

// Deep trees are read without recursion, so that a long file cannot overflow the stack.
std::unique_ptr<Node> readTree(const std::vector<std::string>& lines, int& count) {
  if (lines.empty()) refuse("Sie enthält keinen Mathematiker.");
  std::unique_ptr<Node> root;
  std::vector<Node*> open;  // questions whose no branch is still to come, or both
  std::size_t at = 0;
  for (; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    auto node = line.starts_with('*') ? leaf(std::string_view(line).substr(1)) : leaf(line);
    const bool question = !line.starts_with('*');
    if (!question) ++count;
    Node* raw = node.get();
    if (!root) {
      root = std::move(node);
    } else {
      Node* parent = open.back();
      if (!parent->yes) {
        parent->yes = std::move(node);
      } else {
        parent->no = std::move(node);
        open.pop_back();
      }
    }
    if (question) open.push_back(raw);
    if (open.empty()) break;
  }
  if (!open.empty()) refuse("Sie endet mitten im Fragenbaum.");
  if (at + 1 < lines.size()) refuse("Nach dem Fragenbaum folgen weitere Zeilen.");
  return root;
}

}  // namespace

std::string MathematicianTree::flaw(const std::vector<std::string>& lines) {
  try {
    parse(lines);
    return {};
  } catch (const platform::Error& error) {
    return std::string(error.what()).substr(kDamaged.size());
  }
}

MathematicianTree MathematicianTree::parse(const std::vector<std::string>& lines) {
  MathematicianTree tree;
  tree.root_ = readTree(lines, tree.count_);
  return tree;
}

std::vector<std::string> MathematicianTree::lines() const {
  std::vector<std::string> lines;
  std::vector<const Node*> pending{root_.get()};
  while (!pending.empty()) {
    const Node* node = pending.back();
    pending.pop_back();
    if (node->isMathematician()) {
      lines.push_back("*" + node->text);
      continue;
    }
    lines.push_back(node->text);
    pending.push_back(node->no.get());
    pending.push_back(node->yes.get());
  }
  return lines;
}

std::string MathematicianTree::refusal(std::string_view question) {
  if (question.starts_with('*')) return "Eine Frage darf nicht mit „*“ beginnen, denn so beginnen die Namen.";
  return {};
}

std::string MathematicianTree::questionText(std::string_view question) {
  std::string text(question);
  if (!text.empty() && !text.ends_with('?')) text += " ?";
  return text;
}

void MathematicianTree::teach(Node& guessed, std::string_view question, std::string_view name,
                              std::string_view yesName) {
  auto a = leaf(guessed.text);
  auto b = leaf(oneLine(name, kLongestName));
  guessed.text = questionText(oneLine(question, kLongestQuestion));
  const bool guessedIsYes = yesName == a->text;
  guessed.yes = guessedIsYes ? std::move(a) : std::move(b);
  guessed.no = guessedIsYes ? std::move(b) : std::move(a);
  ++count_;
}

}  // namespace games
