#include "platform/ui/qt/event_loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <deque>

#include "platform/ui/qt/form_peer.h"

namespace ui {

Automation* automation = nullptr;

namespace {

/// A handler in progress, and the showing of its form during which it began (0 if the form was not open).
struct RunningHandler {
  std::weak_ptr<Peer> form;
  int showing = 0;
};

struct PostedCall {
  std::weak_ptr<Peer> owner;
  Handler call;
};

std::vector<RunningHandler> runningHandlers;
std::deque<PostedCall> postedCalls;
int muteDepth = 0;
bool pending = false;
bool wakeUpPosted = false;

FormPeer* lockForm(const std::weak_ptr<Peer>& form) { return static_cast<FormPeer*>(form.lock().get()); }

void enterHandler(FormPeer* form) {
  if (!form) return runningHandlers.push_back({});
  runningHandlers.push_back({form->weak(), form->isOpen ? form->showings : 0});
  ++form->runningHandlers;
}

void leaveHandler() {
  FormPeer* form = lockForm(runningHandlers.back().form);
  runningHandlers.pop_back();
  if (form && --form->runningHandlers == 0 && !form->isOpen) scheduleWork();
}

void runPostedCalls() {
  for (auto count = postedCalls.size(); count > 0 && !postedCalls.empty(); --count) {
    const PostedCall posted = std::move(postedCalls.front());
    postedCalls.pop_front();
    // The call may wait in a modal window; the others must not wait with it.
    if (!postedCalls.empty()) scheduleWork();
    if (Peer* owner = posted.owner.lock().get()) owner->dispatch(posted.call);
  }
}

}  // namespace

bool dispatchFor(FormPeer* form, Handler handler, const Handler& onFailure) {
  if (!handler || muteDepth > 0) return true;
  enterHandler(form);
  std::exception_ptr failure;
  try {
    handler();
  } catch (const Abandoned&) {
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    if (onFailure) onFailure();
    reportException(failure);
  }
  leaveHandler();
  return !failure;
}

bool runningFormIsOpen() {
  if (runningHandlers.empty() || runningHandlers.back().showing == 0) return true;
  const FormPeer* form = lockForm(runningHandlers.back().form);
  return form && form->isOpen && form->showings == runningHandlers.back().showing;
}

Muted::Muted() { ++muteDepth; }
Muted::~Muted() { --muteDepth; }
bool muted() { return muteDepth > 0; }

void scheduleWork() {
  pending = true;
  if (wakeUpPosted || headless()) return;
  wakeUpPosted = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    wakeUpPosted = false;
    runPendingWork();
  });
}

bool workPending() { return pending; }

void runPendingWork() {
  if (!pending) return;
  if (muteDepth > 0) return scheduleWork();
  pending = false;
  std::vector<std::weak_ptr<Peer>> forms;
  for (const FormPeer* form : openForms()) forms.push_back(form->weak());
  for (const auto& weakForm : forms) {
    if (FormPeer* form = lockForm(weakForm)) form->runDueHandlers();
  }
  runPostedCalls();
  destroyClosedForms();
}

void postFor(const Peer& owner, Handler call) {
  postedCalls.push_back({owner.weak(), std::move(call)});
  scheduleWork();
}

}  // namespace ui
