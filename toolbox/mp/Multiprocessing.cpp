// SPDX-License-Identifier: GPL-3.0-or-later
// Multiprocessing Services over POSIX threads. Every object lives in one
// registry under an integer token that its ID carries; a call looks the token
// up and holds a shared reference while it works, so deleting an object
// never frees it under a waiter.
#include <toolbox/Multiprocessing.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "MPInternals.h"
#include "NativeThread.h"

namespace {

enum class Kind { Task, Queue, Region, Semaphore, Event };

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  const Kind kind;
};

// An object a thread can wait on. Its state changes under mu, and each
// change a waiter may be waiting for is announced on cv.
struct Waitable : Object {
  using Object::Object;
  std::mutex mu;
  std::condition_variable cv;
  bool deleted = false;
};

struct Queue : Waitable {
  Queue() : Waitable(Kind::Queue) {}
  struct Notice {
    void* words[3];
  };
  std::deque<Notice> notices;
};

struct Region : Waitable {
  Region() : Waitable(Kind::Region) {}
  std::thread::id owner;
  UInt32 depth = 0;
};

struct Semaphore : Waitable {
  Semaphore(MPSemaphoreCount max, MPSemaphoreCount initial) : Waitable(Kind::Semaphore), value(initial), maximum(max) {}
  MPSemaphoreCount value;
  const MPSemaphoreCount maximum;
};

struct Event : Waitable {
  Event() : Waitable(Kind::Event) {}
  MPEventFlags flags = 0;
};

struct Task : Object {
  Task() : Object(Kind::Task) {}
  std::uintptr_t token = 0;
  TaskProc entry = nullptr;
  void* parameter = nullptr;
  std::shared_ptr<Queue> notifyQueue;
  void* terminationParameter1 = nullptr;
  void* terminationParameter2 = nullptr;
  pthread_t native{};
  // Set under the registry's mutex; read by the task in its waits.
  std::atomic<bool> terminateRequested{false};
  OSStatus terminateStatus = noErr;
  // MPExit's status, read when the stack has unwound.
  OSStatus exitStatus = noErr;
  // The object the task is blocked on, so that MPTerminateTask can wake it.
  std::mutex blockedMu;
  std::shared_ptr<Waitable> blockedOn;
};

// The application task has a token of its own that is never registered.
constexpr std::uintptr_t kApplicationTaskToken = 1;

struct Registry {
  std::mutex mu;
  std::unordered_map<std::uintptr_t, std::shared_ptr<Object>> objects;
  std::uintptr_t lastToken = kApplicationTaskToken;
  toolbox::EndedThreads ended;
};

// Never destroyed: tasks may still be running while the process exits.
Registry& Reg() {
  static Registry* registry = new Registry;
  return *registry;
}

// Joins the tasks that have ended by the time the process exits.
struct JoinEndedTasksAtExit {
  ~JoinEndedTasksAtExit() { Reg().ended.JoinAll(); }
};

thread_local Task* tTask = nullptr;

std::uintptr_t TokenOf(const void* id) { return reinterpret_cast<std::uintptr_t>(id); }

template <class ID>
ID IDOf(std::uintptr_t token) {
  return reinterpret_cast<ID>(token);
}

std::uintptr_t Register(std::shared_ptr<Object> obj) {
  Registry& r = Reg();
  std::lock_guard lock(r.mu);
  const std::uintptr_t token = ++r.lastToken;
  r.objects.emplace(token, std::move(obj));
  return token;
}

template <class T>
std::shared_ptr<T> Find(const void* id, Kind kind) {
  Registry& r = Reg();
  std::lock_guard lock(r.mu);
  auto it = r.objects.find(TokenOf(id));
  if (it == r.objects.end() || it->second->kind != kind) return nullptr;
  return std::static_pointer_cast<T>(it->second);
}

template <class ID>
OSStatus Create(ID* out, std::shared_ptr<Waitable> obj) {
  if (!out) return paramErr;
  *out = IDOf<ID>(Register(std::move(obj)));
  return noErr;
}

// Unregisters the object and wakes its waiters with kMPDeletedErr.
OSStatus Delete(const void* id, Kind kind) {
  std::shared_ptr<Waitable> obj;
  {
    Registry& r = Reg();
    std::lock_guard lock(r.mu);
    auto it = r.objects.find(TokenOf(id));
    if (it == r.objects.end() || it->second->kind != kind) return kMPInvalidIDErr;
    obj = std::static_pointer_cast<Waitable>(it->second);
    r.objects.erase(it);
  }
  {
    std::lock_guard lock(obj->mu);
    obj->deleted = true;
  }
  obj->cv.notify_all();
  return noErr;
}

[[noreturn]] void EndCurrentTask(OSStatus status) {
  tTask->exitStatus = status;
  pthread_exit(nullptr);
}

// Registers the calling task as blocked on an object for the life of a wait.
class BlockedOn {
 public:
  BlockedOn(Task* task, std::shared_ptr<Waitable> obj) : task_(task) {
    std::lock_guard lock(task_->blockedMu);
    task_->blockedOn = std::move(obj);
  }
  ~BlockedOn() {
    std::lock_guard lock(task_->blockedMu);
    task_->blockedOn.reset();
  }
  BlockedOn(const BlockedOn&) = delete;
  BlockedOn& operator=(const BlockedOn&) = delete;

 private:
  Task* task_;
};

// Waits until take(obj), called under obj's mutex, takes what the caller
// waits for. A task asked to terminate ends here instead.
template <class W, class Take>
OSStatus Wait(const std::shared_ptr<W>& obj, Duration timeout, Take take) {
  Task* self = tTask;
  // Registered before obj's mutex is taken: MPTerminateTask takes the two
  // in the other order.
  std::optional<BlockedOn> blocked;
  if (self && timeout != kDurationImmediate) blocked.emplace(self, obj);
  const bool forever = timeout == kDurationForever;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::nanoseconds(forever ? 0 : DurationToAbsolute(timeout));
  std::unique_lock lock(obj->mu);
  for (;;) {
    if (self && self->terminateRequested) EndCurrentTask(self->terminateStatus);  // unwinding unlocks
    if (obj->deleted) return kMPDeletedErr;
    if (take(*obj)) return noErr;
    if (timeout == kDurationImmediate) return kMPTimeoutErr;
    if (forever) {
      obj->cv.wait(lock);
    } else if (obj->cv.wait_until(lock, deadline) == std::cv_status::timeout) {
      if (obj->deleted) return kMPDeletedErr;
      return take(*obj) ? OSStatus(noErr) : OSStatus(kMPTimeoutErr);
    }
  }
}

void Post(Queue& q, void* p1, void* p2, void* p3) {
  {
    std::lock_guard lock(q.mu);
    if (q.deleted) return;
    q.notices.push_back({{p1, p2, p3}});
  }
  q.cv.notify_one();
}

// Forgets the task (its ID is refused from here on), queues it for joining
// and posts the termination notice.
void FinishTask(Task& self, OSStatus status) {
  {
    Registry& r = Reg();
    std::lock_guard lock(r.mu);
    r.objects.erase(self.token);
    if (self.terminateRequested) status = self.terminateStatus;
    r.ended.Add(self.native);
  }
  if (self.notifyQueue)
    Post(*self.notifyQueue, self.terminationParameter1, self.terminationParameter2,
         reinterpret_cast<void*>(std::intptr_t(status)));
}

void* TaskMain(void* arg) {
  std::unique_ptr<std::shared_ptr<Task>> box(static_cast<std::shared_ptr<Task>*>(arg));
  const std::shared_ptr<Task> self = *box;
  box.reset();
  tTask = self.get();
  OSStatus status;
  try {
    status = self->entry(self->parameter);
  } catch (...) {
    // MPExit or termination: the stack has been unwound up to here. The
    // forced unwind must go on; anything else ends the process as it would.
    FinishTask(*self, self->exitStatus);
    throw;
  }
  FinishTask(*self, status);
  return nullptr;
}

std::size_t AlignmentBytes(UInt8 code) {
  switch (code) {
    case kMPAllocateDefaultAligned:
    case kMPAllocateInterlockAligned:
      return alignof(std::max_align_t);
    case kMPAllocateVMPageAligned:
      return std::size_t(sysconf(_SC_PAGESIZE));
    default:
      return code <= kMPAllocateMaxAlignment ? std::max(std::size_t(1) << code, sizeof(void*)) : 0;
  }
}

}  // namespace

std::size_t mp::RunningTasks() {
  Registry& r = Reg();
  std::lock_guard lock(r.mu);
  return std::size_t(std::count_if(r.objects.begin(), r.objects.end(),
                                   [](const auto& entry) { return entry.second->kind == Kind::Task; }));
}

ItemCount MPProcessors() {
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? ItemCount(n) : 1;
}

OSStatus MPCreateTask(TaskProc entryPoint, void* parameter, ByteCount stackSize, MPQueueID notifyQueue,
                      void* terminationParameter1, void* terminationParameter2, MPTaskOptions /*options*/,
                      MPTaskID* task) {
  if (!entryPoint || !task) return paramErr;
  auto t = std::make_shared<Task>();
  if (notifyQueue) {
    t->notifyQueue = Find<Queue>(notifyQueue, Kind::Queue);
    if (!t->notifyQueue) return kMPInvalidIDErr;
  }
  t->entry = entryPoint;
  t->parameter = parameter;
  t->terminationParameter1 = terminationParameter1;
  t->terminationParameter2 = terminationParameter2;

  static JoinEndedTasksAtExit joinAtExit;
  Registry& r = Reg();
  r.ended.JoinAll();
  auto box = std::make_unique<std::shared_ptr<Task>>(t);
  // Held until the task is registered with its thread: the task takes it
  // when it ends.
  std::lock_guard lock(r.mu);
  t->token = ++r.lastToken;
  if (toolbox::StartNativeThread(TaskMain, box.get(), stackSize, &t->native) != 0)
    return kMPInsufficientResourcesErr;
  box.release();
  r.objects.emplace(t->token, t);
  *task = IDOf<MPTaskID>(t->token);
  return noErr;
}

OSStatus MPTerminateTask(MPTaskID task, OSStatus terminationStatus) {
  std::shared_ptr<Task> t;
  {
    Registry& r = Reg();
    std::lock_guard lock(r.mu);
    auto it = r.objects.find(TokenOf(task));
    if (it == r.objects.end() || it->second->kind != Kind::Task) return kMPInvalidIDErr;
    t = std::static_pointer_cast<Task>(it->second);
    if (!t->terminateRequested) {
      t->terminateStatus = terminationStatus;
      t->terminateRequested = true;
    }
  }
  if (t.get() == tTask) EndCurrentTask(terminationStatus);
  std::shared_ptr<Waitable> blockedOn;
  {
    std::lock_guard lock(t->blockedMu);
    blockedOn = t->blockedOn;
  }
  if (blockedOn) {
    // Taking the mutex orders this wake after the waiter's last look at the flag.
    { std::lock_guard lock(blockedOn->mu); }
    blockedOn->cv.notify_all();
  }
  return noErr;
}

void MPExit(OSStatus status) {
  if (tTask) EndCurrentTask(status);
}

void MPYield() {
  if (tTask && tTask->terminateRequested) EndCurrentTask(tTask->terminateStatus);
  sched_yield();
}

MPTaskID MPCurrentTaskID() { return IDOf<MPTaskID>(tTask ? tTask->token : kApplicationTaskToken); }

Boolean MPTaskIsPreemptive(MPTaskID taskID) {
  if (!taskID) return tTask ? kTrue : kFalse;
  return Find<Task>(taskID, Kind::Task) ? kTrue : kFalse;
}

// ---- Queues --------------------------------------------------------------

OSStatus MPCreateQueue(MPQueueID* queue) { return Create(queue, std::make_shared<Queue>()); }

OSStatus MPDeleteQueue(MPQueueID queue) { return Delete(queue, Kind::Queue); }

OSStatus MPNotifyQueue(MPQueueID queue, void* param1, void* param2, void* param3) {
  auto q = Find<Queue>(queue, Kind::Queue);
  if (!q) return kMPInvalidIDErr;
  Post(*q, param1, param2, param3);
  return noErr;
}

OSStatus MPWaitOnQueue(MPQueueID queue, void** param1, void** param2, void** param3, Duration timeout) {
  auto q = Find<Queue>(queue, Kind::Queue);
  if (!q) return kMPInvalidIDErr;
  return Wait(q, timeout, [&](Queue& obj) {
    if (obj.notices.empty()) return false;
    const Queue::Notice n = obj.notices.front();
    obj.notices.pop_front();
    if (param1) *param1 = n.words[0];
    if (param2) *param2 = n.words[1];
    if (param3) *param3 = n.words[2];
    return true;
  });
}

// ---- Critical regions ------------------------------------------------------

OSStatus MPCreateCriticalRegion(MPCriticalRegionID* criticalRegion) {
  return Create(criticalRegion, std::make_shared<Region>());
}

OSStatus MPDeleteCriticalRegion(MPCriticalRegionID criticalRegion) { return Delete(criticalRegion, Kind::Region); }

OSStatus MPEnterCriticalRegion(MPCriticalRegionID criticalRegion, Duration timeout) {
  auto region = Find<Region>(criticalRegion, Kind::Region);
  if (!region) return kMPInvalidIDErr;
  const std::thread::id me = std::this_thread::get_id();
  return Wait(region, timeout, [&](Region& obj) {
    if (obj.depth != 0 && obj.owner != me) return false;
    obj.owner = me;
    ++obj.depth;
    return true;
  });
}

OSStatus MPExitCriticalRegion(MPCriticalRegionID criticalRegion) {
  auto region = Find<Region>(criticalRegion, Kind::Region);
  if (!region) return kMPInvalidIDErr;
  {
    std::lock_guard lock(region->mu);
    if (region->depth == 0 || region->owner != std::this_thread::get_id()) return paramErr;
    if (--region->depth != 0) return noErr;
    region->owner = std::thread::id();
  }
  region->cv.notify_one();
  return noErr;
}

// ---- Semaphores ------------------------------------------------------------

OSStatus MPCreateSemaphore(MPSemaphoreCount maximumValue, MPSemaphoreCount initialValue,
                           MPSemaphoreID* semaphore) {
  if (maximumValue == 0 || initialValue > maximumValue) return paramErr;
  return Create(semaphore, std::make_shared<Semaphore>(maximumValue, initialValue));
}

OSStatus MPDeleteSemaphore(MPSemaphoreID semaphore) { return Delete(semaphore, Kind::Semaphore); }

OSStatus MPSignalSemaphore(MPSemaphoreID semaphore) {
  auto sem = Find<Semaphore>(semaphore, Kind::Semaphore);
  if (!sem) return kMPInvalidIDErr;
  {
    std::lock_guard lock(sem->mu);
    if (sem->value >= sem->maximum) return kMPInsufficientResourcesErr;
    ++sem->value;
  }
  sem->cv.notify_one();
  return noErr;
}

OSStatus MPWaitOnSemaphore(MPSemaphoreID semaphore, Duration timeout) {
  auto sem = Find<Semaphore>(semaphore, Kind::Semaphore);
  if (!sem) return kMPInvalidIDErr;
  return Wait(sem, timeout, [](Semaphore& obj) {
    if (obj.value == 0) return false;
    --obj.value;
    return true;
  });
}

// ---- Event groups ------------------------------------------------------------

OSStatus MPCreateEvent(MPEventID* event) { return Create(event, std::make_shared<Event>()); }

OSStatus MPDeleteEvent(MPEventID event) { return Delete(event, Kind::Event); }

OSStatus MPSetEvent(MPEventID event, MPEventFlags flags) {
  auto ev = Find<Event>(event, Kind::Event);
  if (!ev) return kMPInvalidIDErr;
  {
    std::lock_guard lock(ev->mu);
    ev->flags |= flags;
  }
  ev->cv.notify_one();
  return noErr;
}

OSStatus MPWaitForEvent(MPEventID event, MPEventFlags* flags, Duration timeout) {
  auto ev = Find<Event>(event, Kind::Event);
  if (!ev) return kMPInvalidIDErr;
  return Wait(ev, timeout, [&](Event& obj) {
    if (obj.flags == 0) return false;
    if (flags) *flags = obj.flags;
    obj.flags = 0;
    return true;
  });
}

// ---- Memory --------------------------------------------------------------------

LogicalAddress MPAllocateAligned(ByteCount size, UInt8 alignment, OptionBits options) {
  const std::size_t align = AlignmentBytes(alignment);
  if (align == 0) return nullptr;
  const std::size_t bytes = size > 0 ? size : 1;
  void* block = nullptr;
  if (posix_memalign(&block, align, bytes) != 0) return nullptr;
  if (options & kMPAllocateClearMask) std::memset(block, 0, bytes);
  return block;
}

void MPFree(LogicalAddress object) { std::free(object); }
