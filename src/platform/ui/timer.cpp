#include "platform/ui/timer.h"

#include <QTimer>
#include <algorithm>

#include "platform/ui/qt/form_peer.h"

namespace ui {

struct TimerPeer {
  TimerPeer(Form& owner, const Handler& handler, bool idle);
  ~TimerPeer();

  bool running() const { return enabled && (idle || interval > 0); }
  bool due() const { return running() && form.isOpen && !firing; }
  /// Starts or stops the system timer as the state demands.
  void update();
  void fire();

  FormPeer& form;
  const Handler& handler;
  const bool idle;
  int interval = 0;
  bool enabled = !idle;
  bool firing = false;
  QTimer clock;
  const std::shared_ptr<TimerPeer> self{this, [](TimerPeer*) {}};
};

namespace {

std::vector<TimerPeer*>& allTimers() {
  static auto& timers = *new std::vector<TimerPeer*>;
  return timers;
}

}  // namespace

TimerPeer::TimerPeer(Form& owner, const Handler& handler, bool idle)
    : form(peerOf<FormPeer>(owner)), handler(handler), idle(idle) {
  allTimers().push_back(this);
  clock.setTimerType(Qt::PreciseTimer);
  QObject::connect(&clock, &QTimer::timeout, [this] { fire(); });
}

TimerPeer::~TimerPeer() { std::erase(allTimers(), this); }

void TimerPeer::update() {
  if (!running() || !form.isOpen || headless()) return clock.stop();
  if (!clock.isActive() || clock.interval() != interval) clock.start(interval);
}

void TimerPeer::fire() {
  if (!due()) return;
  const std::weak_ptr<TimerPeer> alive = self;
  firing = true;
  dispatchFor(&form, handler, [&] {
    if (alive.expired()) return;
    interval = 0;
    enabled = !idle;
    update();
  });
  if (!alive.expired()) firing = false;
}

std::optional<int> shortestTimerInterval() {
  std::optional<int> shortest;
  for (const TimerPeer* timer : allTimers()) {
    if (timer->due()) shortest = std::min(shortest.value_or(INT_MAX), timer->interval);
  }
  return shortest;
}

void fireTimers() {
  std::vector<std::weak_ptr<TimerPeer>> timers;
  for (const TimerPeer* timer : allTimers()) {
    if (timer->due()) timers.push_back(timer->self);
  }
  for (const auto& weakTimer : timers) {
    if (TimerPeer* timer = weakTimer.lock().get()) timer->fire();
  }
}

void updateTimers() {
  for (TimerPeer* timer : allTimers()) timer->update();
}

Timer::Timer(Form& form, Handler onTimer, int intervalMs)
    : onTimer(std::move(onTimer)), peer_(std::make_unique<TimerPeer>(form, this->onTimer, false)) {
  setInterval(intervalMs);
}

Timer::~Timer() = default;

int Timer::interval() const { return peer_->interval; }

void Timer::setInterval(int milliseconds) {
  peer_->interval = std::max(milliseconds, 0);
  peer_->update();
}

bool Timer::enabled() const { return peer_->enabled; }

void Timer::setEnabled(bool enabled) {
  peer_->enabled = enabled;
  peer_->update();
}

bool Timer::running() const { return peer_->running(); }

void Timer::start(int milliseconds) {
  peer_->enabled = true;
  setInterval(milliseconds);
}

IdleCall::IdleCall(Form& form, Handler onIdle)
    : onIdle(std::move(onIdle)), peer_(std::make_unique<TimerPeer>(form, this->onIdle, true)) {}

IdleCall::~IdleCall() = default;

bool IdleCall::enabled() const { return peer_->enabled; }

void IdleCall::setEnabled(bool enabled) {
  peer_->enabled = enabled;
  peer_->update();
}

}  // namespace ui
