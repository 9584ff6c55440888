#include "platform/ui/worker.h"

#include <QCoreApplication>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/ui/qt/event_loop.h"

namespace ui {

/// One run of a job.
struct Worker::State {
  std::thread thread;
  bool running = false;
  // Written under the mailbox's lock.
  std::atomic<bool> stopRequested = false;
  std::atomic<bool> dropped = false;
};

namespace {

struct Call {
  std::shared_ptr<Worker::State> from;
  Handler run;
  std::shared_ptr<bool> done;
};

/// Carries the calls of all workers to the user-interface thread.
struct Mailbox {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Call> calls;
  std::vector<const Worker::State*> running;  ///< For the user-interface thread only.
};

Mailbox& mailbox() {
  static auto& box = *new Mailbox;
  return box;
}

void change(const Handler& mutate) {
  {
    const std::lock_guard lock(mailbox().mutex);
    mutate();
  }
  mailbox().changed.notify_all();
}

void send(Call call) {
  change([&] { mailbox().calls.push_back(std::move(call)); });
  if (!headless()) QMetaObject::invokeMethod(QCoreApplication::instance(), runWorkerCalls, Qt::QueuedConnection);
}

std::optional<Call> receive() {
  const std::lock_guard lock(mailbox().mutex);
  if (mailbox().calls.empty()) return std::nullopt;
  Call call = std::move(mailbox().calls.front());
  mailbox().calls.pop_front();
  return call;
}

void join(Worker::State& state) {
  if (state.thread.joinable()) state.thread.join();
  state.running = false;
  std::erase(mailbox().running, &state);
}

}  // namespace

void runWorkerCalls() {
  std::size_t waiting = 0;
  {
    const std::lock_guard lock(mailbox().mutex);
    waiting = mailbox().calls.size();
  }
  for (; waiting > 0; --waiting) {
    const std::optional<Call> call = receive();
    if (!call) return;
    if (!call->from->dropped) dispatchFor(nullptr, call->run);
    if (call->done) change([&] { *call->done = true; });
  }
}

void awaitWorkerCall() {
  std::unique_lock lock(mailbox().mutex);
  mailbox().changed.wait_for(lock, std::chrono::milliseconds(2), [] { return !mailbox().calls.empty(); });
}

bool workersActive() { return !mailbox().running.empty(); }

Worker::Worker() : state_(std::make_shared<State>()) {}
Worker::~Worker() { stop(); }

void Worker::start(Handler job, Handler onFinished) {
  stop();
  requireGui();
  state_ = std::make_shared<State>();
  state_->running = true;
  mailbox().running.push_back(state_.get());
  state_->thread = std::thread([state = state_, job = std::move(job), onFinished = std::move(onFinished)] {
    std::exception_ptr failure;
    try {
      job();
    } catch (...) {
      failure = std::current_exception();
    }
    send({state, [state, failure, onFinished] {
            join(*state);
            if (failure) reportException(failure);
            if (onFinished && !state->dropped) onFinished();
          }});
  });
}

bool Worker::running() const { return state_->running; }

void Worker::requestStop() {
  change([this] { state_->stopRequested = true; });
}

void Worker::stop() {
  change([this] { state_->dropped = true; });
  requestStop();
  join(*state_);
  change([this] { std::erase_if(mailbox().calls, [this](const Call& call) { return call.from == state_; }); });
}

bool Worker::stopRequested() { return state_->stopRequested.load(std::memory_order_relaxed); }

bool Worker::synchronize(Handler call) {
  const auto done = std::make_shared<bool>(false);
  send({state_, std::move(call), done});
  std::unique_lock lock(mailbox().mutex);
  mailbox().changed.wait(lock, [&] { return *done || state_->dropped; });
  return !state_->dropped;
}

void Worker::post(Handler call) { send({state_, std::move(call), nullptr}); }

}  // namespace ui
