#include "base/nouns.h"

namespace base {

std::string noneAsObject(const Noun& noun) {
  const std::string_view article = noun.genus == Genus::Masculine  ? "keinen "
                                   : noun.genus == Genus::Feminine ? "keine "
                                                                   : "kein ";
  return std::string(article) + std::string(noun.word);
}

}  // namespace base
