#include "numbers/mp/factor_search.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/random.h"
#include "numbers/mp/residue_ring.h"

namespace numbers {
namespace {

constexpr int kStepsPerBatch = 256;

/// Floyd's two walkers on the map x² + 2. They meet modulo a prime p after about sqrt(p) steps.
class RhoWalk {
 public:
  RhoWalk(const ResidueRing& ring, const mp_int& start)
      : ring_(&ring), two_(ring.enter(2)), slow_(ring.enter(start)), fast_(slow_) {}

  /// The divisor that the modulus shares with the distances of the next steps.
  mp_int advance(int steps) {
    ResidueRing::Element product = ring_->one();
    for (int i = 0; i < steps; ++i) {
      slow_ = step(slow_);
      fast_ = step(step(fast_));
      product = ring_->mul(product, ring_->sub(fast_, slow_));
    }
    return gcd(ring_->leave(product), ring_->modulus());
  }

 private:
  ResidueRing::Element step(const ResidueRing::Element& x) const { return ring_->add(ring_->sqr(x), two_); }

  const ResidueRing* ring_;
  ResidueRing::Element two_, slow_, fast_;
};

mp_int searchByRho(const mp_int& n, int batches, const KeepGoing& onCheckpoint) {
  const ResidueRing ring(n);
  mp_int start;
  mp_rand(start, mp_used(n) - 1);
  RhoWalk walk(ring, start);
  for (int batch = 0; batch < batches; ++batch) {
    RhoWalk replay = walk;
    mp_int factor = walk.advance(kStepsPerBatch);
    // A batch that catches all factors at once is walked again in single steps.
    if (factor == n) {
      do factor = replay.advance(1);
      while (factor == 1);
    }
    const bool stopped = onCheckpoint && !onCheckpoint();
    if (factor != 1 && factor != n) return factor;
    if (stopped) return 1;
  }
  return 0;
}

}  // namespace

void mp_pollard_rho(const mp_int& n, mp_int& f, int cmax, const KeepGoing& onCheckpoint) {
  const mp_int magnitude = absolute(n);
  f = magnitude < 4 ? magnitude : searchByRho(magnitude, cmax, onCheckpoint);
}

}  // namespace numbers
