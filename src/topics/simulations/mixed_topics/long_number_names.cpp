#include "topics/simulations/mixed_topics/long_number_names.h"

#include <algorithm>
#include <cctype>

namespace topics::simulations {

namespace {

// The words as this table has always written them, "achzig" and "Quattour" included.
constexpr const char* kPraefixe[] = {"",       "Tausend",     "M",       "B",      "Tr",        "Quadr",   "Quint",
                                     "Sext",   "Sept",        "Okt",     "Non",    "Dez",       "Undez",   "Duodez",
                                     "Tredez", "Quattourdez", "Quindez", "Sexdez", "Septendez", "Octodez", "Novemdez"};
constexpr const char* kZehnerpraefixe[] = {"",          "",          "vingt",    "trigint",  "quadrogint", "quintigint",
                                           "sextigint", "septigint", "oktogint", "nonogint", "dezigint"};
constexpr const char* kEinerpraefixe[] = {"", "Un", "Duo", "Tri", "Quattour", "Quin", "Sex", "Septen", "Octo", "Novem"};
constexpr const char* kZehnerworte[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                        "fünfzig", "sechzig", "siebzig", "achzig",  "neunzig"};
constexpr const char* kZiffernworte[] = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};

}  // namespace

std::string praefix(int n) {
  if (n < 0 || n > 110) return {};
  if (n < 21) return kPraefixe[n];
  const int u = (n - 1) % 10, t = (n - 1) / 10;
  std::string tens = kZehnerpraefixe[t];
  if (*kEinerpraefixe[u] != '\0') return kEinerpraefixe[u] + tens;
  tens[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tens[0])));
  return tens;
}

std::string grosszahlwort(int k, bool mehrzahl, bool usskala) {
  if (k < 0 || k >= 100) return {};
  if (k == 0) return {};
  if (k == 1) return "Tausend";
  std::string word = usskala ? praefix(k) + "illion" : praefix(k / 2 + 1) + (k % 2 == 0 ? "illion" : "illiarde");
  if (mehrzahl) word += word.back() == 'e' ? "n" : "en";
  return word;
}

std::string einerwort(int d, bool mitund, bool eins) {
  if (d < 1 || d > 9) return {};
  std::string word = d == 1 && eins ? "eins" : kZiffernworte[d];
  if (mitund) word += "und";
  return word;
}

std::string hunderterwort(int n, bool ein, bool eins) {
  std::string result;
  if (n >= 100) result = n / 100 == 1 ? "hundert" : einerwort(n / 100, false, false) + "hundert";
  if (n >= 10) {
    const int e = n % 10, r = n % 100, z = r / 10;
    if (z == 0)
      result += einerwort(e, false, true);
    else if (z == 1)
      result += r == 11 ? "elf" : r == 12 ? "zwölf" : einerwort(e, false, false) + "zehn";
    else
      result += einerwort(e, true, false) + kZehnerworte[z];
    return result;
  }
  if (n == 0) return "null";
  if (n == 1) return eins ? "eins" : ein ? "ein" : "eine";
  return einerwort(n, false, false);
}

std::vector<std::string> zahlnamenliste(const std::vector<int>& ziffern, bool worte, bool usskala) {
  std::vector<std::string> lines;
  const int last = static_cast<int>(ziffern.size()) - 1;
  int value = 0, weight = 1;
  for (int i = last; i >= 0; --i) {
    value += ziffern[i] * weight;
    weight *= 10;
    if ((last - i + 1) % 3 != 0 && i != 0) continue;
    const int k = (last - i) / 3;
    const std::string name = grosszahlwort(k, value != 1, usskala);
    lines.push_back((worte ? hunderterwort(value, k == 1, i >= last - 2) : std::to_string(value)) + " " + name);
    value = 0;
    weight = 1;
  }
  std::reverse(lines.begin(), lines.end());
  return lines;
}

}  // namespace topics::simulations
