#include "topics/simulations/mixed_topics/term_guess.h"

#include <algorithm>

#include "platform/text.h"

namespace topics::simulations {

void TermGuess::start(std::string_view term) {
  term_ = platform::toUtf32(term);
  if (term_.size() > kMaxLength) term_.resize(kMaxLength);
  found_.fill(true);
  for (std::size_t i = 0; i < term_.size(); ++i) found_[i] = kLetters.find(term_[i]) == std::u32string_view::npos;
  used_.clear();
  misses_ = 0;
  running_ = !guessed();
}

bool TermGuess::available(char32_t letter) const { return used_.find(letter) == std::u32string::npos; }

bool TermGuess::guessed() const {
  return std::all_of(found_.begin(), found_.end(), [](bool f) { return f; });
}

int TermGuess::choose(char32_t letter) {
  if (!running_ || !available(letter) || kLetters.find(letter) == std::u32string_view::npos) return -1;
  used_ += letter;
  int places = 0;
  for (std::size_t i = 0; i < term_.size(); ++i) {
    if (term_[i] != letter) continue;
    found_[i] = true;
    ++places;
  }
  points_ += places > 0 ? places : -1;
  if (places == 0) ++misses_;
  if (lost() || guessed()) running_ = false;
  return places;
}

}  // namespace topics::simulations
