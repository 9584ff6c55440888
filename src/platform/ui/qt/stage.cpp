#include "platform/ui/qt/stage.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include "platform/clock.h"
#include "platform/ui/qt/form_peer.h"

namespace ui {
namespace {

/// A handler that keeps invalidating its own box must not hold up the script.
constexpr int kMostRounds = 12;
/// How long the computations of a driver that is being destroyed may take to return by themselves.
constexpr Patience kLastPatience{.milliseconds = 500};

void closeAllForms() {
  while (!openForms().empty()) {
    FormPeer& form = *openForms().back();
    const auto alive = form.weak();
    form.owner().close();
    if (!alive.expired() && form.isOpen) form.finishClosing(ModalResult::Cancel);
  }
}

}  // namespace

Stage::Stage() : fiber_([this] { waitUntil([this] { return ending_; }); }) {
  if (automation) throw DriverError("only one driver can exist at a time");
  requireGui();
  automation = this;
}

Stage::~Stage() {
  unwind(kLastPatience);
  ending_ = true;
  while (!fiber_.finished()) fiber_.resume();
  automation = nullptr;
}

void Stage::perform(Handler action, Patience patience, std::function<bool()> interrupt) {
  if (fiber_.inside()) throw DriverError("the driver cannot be used from inside a handler");
  action_ = std::move(action);
  interrupt_ = std::move(interrupt);
  pumpsLeft_ = patience.pumps;
  callsUntilPump = 0;
  deadline_ = platform::realTicks() + patience.milliseconds;
  fiber_.resume();
  interrupt_ = {};
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

bool Stage::unwind(Patience patience) {
  mode_ = Mode::Closing;
  perform(closeAllForms, patience);
  const bool returned = !busy_;
  mode_ = Mode::Abandoning;
  while (busy_) perform({}, patience);
  mode_ = Mode::Normal;
  return returned;
}

void Stage::waitUntil(const std::function<bool()>& done) {
  const bool outermost = waitDepth_++ == 0;
  const auto leave = qScopeGuard([this] { --waitDepth_; });
  while (!done()) {
    if (action_) {
      serve();
      continue;
    }
    // While everything is being closed, a window that opens on the way is cancelled at once.
    if (mode_ != Mode::Normal && !outermost && !openForms().empty()) {
      openForms().back()->finishClosing(ModalResult::Cancel);
      continue;
    }
    settle();
    if (done() || action_) continue;
    busy_ = false;
    fiber_.yield();
  }
}

bool Stage::pump() {
  runPendingWork();
  if (!fiber_.inside()) return true;
  if (mode_ == Mode::Abandoning) throw Abandoned();
  if (workersActive()) runWorkerCalls();
  busy_ = true;
  if (!action_ && (--pumpsLeft_ <= 0 || platform::realTicks() >= deadline_ || (interrupt_ && interrupt_()))) {
    fiber_.yield();
  }
  serve();
  return mode_ == Mode::Normal;
}

void Stage::settle() {
  int rounds = 0;
  do {
    runPendingWork();
    QCoreApplication::processEvents();
  } while (workPending() && ++rounds < kMostRounds);
}

void Stage::serve() {
  if (!action_) return;
  try {
    std::exchange(action_, nullptr)();
  } catch (const Abandoned&) {
  } catch (...) {
    failure_ = std::current_exception();
  }
}

}  // namespace ui
