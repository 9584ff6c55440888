#pragma once

// GMP as the independent judge of our arithmetic, and operands that provoke carries.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>

#include "numbers/mp/mp_int.h"
#include "platform/random.h"

namespace numbers::judge {

inline mpz_class toGmp(const mp_int& value) {
  mpz_class result;
  mpz_import(result.get_mpz_t(), value.limbs().size(), -1, sizeof(Limb), 0, 0, value.limbs().data());
  return value.isNegative() ? mpz_class(-result) : result;
}

inline mp_int fromGmp(const mpz_class& value) {
  return mp_int::fromLimbs(Limbs(mpz_limbs_read(value.get_mpz_t()), mpz_size(value.get_mpz_t())), value < 0);
}

/// Calls a GMP routine that writes its first argument.
template <class Routine, class... Arguments>
mp_int gmp(Routine routine, const Arguments&... arguments) {
  mpz_class result;
  const auto pass = []<class T>(const T& argument) {
    if constexpr (std::is_same_v<T, mpz_class>) {
      return argument.get_mpz_t();
    } else {
      return argument;
    }
  };
  const auto convert = []<class T>(const T& argument) {
    if constexpr (std::is_same_v<T, mp_int>) {
      return toGmp(argument);
    } else {
      return argument;
    }
  };
  routine(result.get_mpz_t(), pass(convert(arguments))...);
  return fromGmp(result);
}

inline bool isPrime(const mp_int& n) { return mpz_probab_prime_p(toGmp(n).get_mpz_t(), 25) != 0; }
inline mp_int nextPrime(const mp_int& n) { return gmp(mpz_nextprime, n); }

class Operands {
 public:
  /// A positive number of exactly `size` limbs. Every other one is rich in limbs like 0, 1 and all ones.
  mp_int positive(std::size_t size) {
    constexpr Limb kEdges[] = {0, 0, 1, Limb{1} << 63, (Limb{1} << 63) - 1, ~Limb{1}, ~Limb{0}, ~Limb{0}};
    const int style = random_.below(6);
    Limbs limbs(size);
    for (std::size_t i = 0; i < size; ++i) {
      limbs[i] = style == 0 ? ~Limb{0} : style < 3 ? kEdges[random_.below(std::ssize(kEdges))] : random_.bits();
    }
    if (size > 0) limbs[size - 1] = std::max<Limb>(limbs.back() >> random_.below(2) * random_.below(64), 1);
    return mp_int::fromLimbs(limbs);
  }
  mp_int withSign(std::size_t size) { return random_.below(2) == 0 ? positive(size) : -positive(size); }
  int below(int count) { return random_.below(count); }

  mp_int prime(int digits) {
    std::string text(1, static_cast<char>('3' + below(6)));
    while (std::ssize(text) < digits) text += static_cast<char>('0' + below(10));
    return nextPrime(mp_int(text));
  }

 private:
  platform::Random random_{2024};
};

/// The routine and condition of the error that `action` throws.
template <class Error, class Action>
std::string faultOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.fault();
  }
  return "nothing thrown";
}

}  // namespace numbers::judge
