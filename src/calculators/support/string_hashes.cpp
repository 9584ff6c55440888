// Nine simple hash functions of a text's bytes. All arithmetic is modulo 2^32.

#include <bit>
#include <numeric>
#include <span>

#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

using Hash = std::uint32_t;
using Bytes = std::span<const unsigned char>;

Hash fold(Bytes text, Hash start, auto step) { return std::accumulate(text.begin(), text.end(), start, step); }

Hash RSHash(Bytes text) {
  return fold(text, 0, [factor = Hash{63689}](Hash h, Hash c) mutable {
    h = h * factor + c;
    factor *= 378551;
    return h;
  });
}

Hash JSHash(Bytes text) {
  return fold(text, 1315423911, [](Hash h, Hash c) { return h ^ ((h << 5) + c + (h >> 2)); });
}

Hash PJWHash(Bytes text) {
  return fold(text, 0, [](Hash h, Hash c) {
    h = (h << 4) + c;
    const Hash top = h & 0xF0000000;
    return (h ^ top >> 24) & ~top;
  });
}

Hash BKDRHash(Bytes text) {
  return fold(text, 0, [](Hash h, Hash c) { return h * 131 + c; });
}

Hash SDBMHash(Bytes text) {
  return fold(text, 0, [](Hash h, Hash c) { return h * 65599 + c; });
}

Hash DJBHash(Bytes text) {
  return fold(text, 5381, [](Hash h, Hash c) { return h * 33 + c; });
}

Hash DEKHash(Bytes text) {
  return fold(text, static_cast<Hash>(text.size()), [](Hash h, Hash c) { return std::rotr(h, 5) ^ c; });
}

/// A variant: it starts from 0 and multiplies by what FNV-1 starts from.
Hash FNVHash(Bytes text) {
  return fold(text, 0, [](Hash h, Hash c) { return h * 0x811C9DC5 ^ c; });
}

Hash APHash(Bytes text) {
  return fold(text, 0xAAAAAAAA, [position = 0](Hash h, Hash c) mutable {
    return h ^ (position++ % 2 == 0 ? (h << 7) ^ (c * (h >> 3)) : ~(((h << 11) + c) ^ (h >> 5)));
  });
}

constexpr struct {
  std::string_view name;
  Hash (*of)(Bytes);
} kHashes[] = {{"RS", RSHash},   {"JS", JSHash},   {"PJW", PJWHash}, {"BKDR", BKDRHash}, {"SDBM", SDBMHash},
               {"DJB", DJBHash}, {"DEK", DEKHash}, {"FNV", FNVHash}, {"AP", APHash}};

void hashValues(TRechenkontext& k) {
  const std::string encoded = platform::toCp1252(k.text(1));
  if (encoded.empty()) return k.ausgabefehlt(1);
  const std::vector<unsigned char> bytes(encoded.begin(), encoded.end());
  k.ausgabezeile("Text = {}", k.text(1));
  for (const auto& hash : kHashes) {
    k.ausgabezeile("{}-Hashwert", hash.name);
    k.ausgabetabganz(hash.of(bytes));
  }
}

const Registration registration{{485, hashValues}};

}  // namespace
}  // namespace calculators
