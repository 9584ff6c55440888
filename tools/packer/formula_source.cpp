#include "packer/formula_source.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/format.h"
#include "platform/text.h"

namespace tools {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kSigns =
    "alpha α beta β gamma γ delta δ epsilon ε varepsilon ε zeta ζ eta η theta θ vartheta ϑ iota ι kappa κ lambda λ "
    "mu μ nu ν xi ξ pi π rho ρ sigma σ tau τ phi ϕ varphi φ chi χ psi ψ omega ω Gamma Γ Delta Δ Theta Θ Lambda Λ Xi Ξ "
    "Pi Π Sigma Σ Phi Φ Psi Ψ Omega Ω cdot · times × div ÷ pm ± mp ∓ circ ∘ le ≤ leq ≤ ge ≥ geq ≥ ne ≠ neq ≠ approx ≈ "
    "equiv ≡ sim ∼ cong ≅ ll ≪ gg ≫ to → rightarrow → leftarrow ← mapsto ↦ Rightarrow ⇒ Leftrightarrow ⇔ in ∈ notin ∉ "
    "subset ⊂ subseteq ⊆ cup ∪ cap ∩ wedge ∧ vee ∨ oplus ⊕ neg ¬ mid ∣ nmid ∤ perp ⊥ parallel ∥ angle ∠ infty ∞ "
    "partial ∂ nabla ∇ forall ∀ exists ∃ emptyset ∅ dots … ldots … cdots ⋯ vdots ⋮ ddots ⋱ prime ′ sum ∑ prod ∏ int ∫ "
    "oint ∮ lfloor ⌊ rfloor ⌋ lceil ⌈ rceil ⌉ langle ⟨ rangle ⟩ % % # # { \\{ } \\} , \u2009 ; \u2005 quad \u2003 "
    "qquad \u2003\u2003";
constexpr std::string_view kFunctions =
    " sin cos tan cot sec csc arcsin arccos arctan arccot sinh cosh tanh coth exp ln lg log lim min max det sgn arg deg"
    " Re Im ggT kgV mod erf ";

const Table& signs() {
  static const Table table = [] {
    Table result{{" ", "\u00A0"}, {"left", ""}, {"right", ""}, {"!", ""}, {"bmod", "\\n{mod}"}};
    const platform::Lines words = platform::split(kSigns, ' ');
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) result.emplace(words[i], words[i + 1]);
    return result;
  }();
  return table;
}

class FormulaPacker {
 public:
  explicit FormulaPacker(std::string_view source) : source_(source), rest_(source) {}

  std::string pack() {
    std::string packed = row();
    if (!rest_.empty()) refuse(fmt::format("stray \"{}\"", rest_.front()));
    return packed;
  }

 private:
  [[noreturn]] void refuse(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{} in the formula \"{}\"", problem, source_));
  }

  std::string take(std::size_t size) {
    std::string head(rest_.substr(0, size));
    rest_.remove_prefix(head.size());
    return head;
  }

  std::string takeWhile(bool (*belongs)(char)) {
    return take(std::ranges::find_if_not(rest_, belongs) - rest_.begin());
  }
  std::string takeCharacter() { return take(platform::characters(rest_, 0, 1).size()); }

  bool skip(std::string_view token) {
    takeWhile([](char c) { return c == ' '; });
    return rest_.starts_with(token) && (take(token.size()), true);
  }

  void expect(std::string_view token) {
    if (!skip(token)) refuse(fmt::format("missing \"{}\"", token));
  }

  bool atEndOfRow() {
    skip("");
    return rest_.empty() || rest_.starts_with('}') || rest_.starts_with('&') || rest_.starts_with("\\\\");
  }

  std::string row() {
    std::string packed;
    while (!atEndOfRow()) packed += element();
    return packed;
  }

  /// A group in braces or a single element, always returned in braces.
  std::string argument() {
    if (atEndOfRow()) refuse("missing argument");
    if (rest_.starts_with('{')) return element();
    return "{" + (platform::isDigit(rest_.front()) ? takeWhile(platform::isDigit) : element()) + "}";
  }

  std::string twoArguments() {
    const std::string first = argument();
    return first + argument();
  }

  std::string wordsUpTo(std::string_view end) {
    std::string words = take(rest_.find(end));
    expect(end);
    return words;
  }

  std::string words() {
    expect("{");
    return wordsUpTo("}");
  }

  std::string table() {
    expect("{");
    std::string packed = "{" + row();
    while (!skip("}")) {
      if (rest_.empty()) refuse("missing \"}\"");
      packed += take(rest_.starts_with('&') ? 1 : 2);
      packed += row();
    }
    return packed + "}";
  }

  std::string numberSet() {
    static const Table kSets{{"{N}", "ℕ"}, {"{Z}", "ℤ"}, {"{Q}", "ℚ"}, {"{R}", "ℝ"}, {"{C}", "ℂ"}, {"{P}", "ℙ"}};
    const auto set = kSets.find(argument());
    if (set == kSets.end()) refuse("unknown number set");
    return set->second;
  }

  std::string command(const std::string& name) {
    if (name == "frac" || name == "dfrac" || name == "tfrac") return "\\f" + twoArguments();
    if (name == "binom") return "\\b" + twoArguments();
    if (name == "sqrt") {
      const std::string degree = skip("[") ? packFormula(wordsUpTo("]")) : "";
      return "\\r{" + degree + "}" + argument();
    }
    if (name == "overline" || name == "bar") return "\\o" + argument();
    if (name == "vec") return "\\v" + argument();
    if (name == "text" || name == "mathrm") return "\\t{" + words() + "}";
    if (name == "operatorname") return "\\n{" + words() + "}";
    if (name == "pmod") return "\u2002(\\t{mod }" + argument() + ")";
    if (name == "cases") return "\\c" + table();
    if (name == "matrix") return "\\m" + table();
    if (name == "mathbb") return numberSet();
    if (const auto sign = signs().find(name); sign != signs().end()) return sign->second;
    if (platform::contains(kFunctions, " " + name + " ")) return "\\n{" + name + "}";
    refuse(fmt::format("unknown command \\{}", name));
  }

  std::string element() {
    if (skip("{,}")) return ",";
    if (skip("{")) {
      const std::string content = row();
      expect("}");
      return "{" + content + "}";
    }
    if (skip("^")) return "^" + argument();
    if (skip("_")) return "_" + argument();
    if (skip("\\")) {
      const std::string name = takeWhile(platform::isAsciiLetter);
      return command(name.empty() ? takeCharacter() : name);
    }
    if (skip(", ")) return ", ";  // a list, not a decimal comma
    if (skip("...")) return "…";
    if (skip("-")) return "−";
    if (skip("*")) return "·";
    if (skip("'")) return "′";
    return takeCharacter();
  }

  std::string_view source_;
  std::string_view rest_;
};

}  // namespace

std::string packFormula(std::string_view source) { return FormulaPacker(source).pack(); }

}  // namespace tools
